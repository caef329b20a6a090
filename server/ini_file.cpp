/*
 * Turns INI text into a flat map from "section/key" to the value's text. read() loads the bytes
 * and passes them to parse(), which checks the encoding, then goes line by line and leaves each
 * value to readValue(). The first bad line ends the parse, so a caller gets either the whole file
 * or an error.
 */
#include "ini_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace facets::service {
namespace {

bool isSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }
bool isCommentMark(QChar c) { return c == QLatin1Char(';') || c == QLatin1Char('#'); }

// The rest of a line after a value or a section: nothing, or a comment.
bool onlyComment(QStringView rest) {
  rest = rest.trimmed();
  return rest.isEmpty() || isCommentMark(rest.front());
}

// A value as written after '=': quoted, or up to a comment that follows a space.
std::optional<QString> readValue(QStringView text, QString* why) {
  text = text.trimmed();
  if (!text.startsWith(QLatin1Char('"'))) {
    // An unquoted value ends only at a mark with a space or tab before it: "a;b ;note" gives
    // "a;b", as the first ';' follows a letter. Starting at 1 keeps text[i - 1] in range.
    for (qsizetype i = 1; i < text.size(); ++i)
      if (isCommentMark(text[i]) && isSpace(text[i - 1])) return text.left(i).trimmed().toString();
    if (!text.isEmpty() && isCommentMark(text.front())) return QString();
    return text.toString();
  }
  QString value;
  for (qsizetype i = 1; i < text.size(); ++i) {
    const QChar c = text[i];
    // A backslash escapes only a quote or another backslash; the one in "C:\new" is kept as
    // written.
    if (c == QLatin1Char('\\') && i + 1 < text.size() &&
        (text[i + 1] == QLatin1Char('"') || text[i + 1] == QLatin1Char('\\'))) {
      value += text[++i];
    } else if (c == QLatin1Char('"')) {
      if (onlyComment(text.mid(i + 1))) return value;
      *why = QStringLiteral("text after the closing quote");
      return std::nullopt;
    } else {
      value += c;
    }
  }
  *why = QStringLiteral("the quote is not closed");
  return std::nullopt;
}

}  // namespace

std::optional<IniFile> IniFile::read(const QString& path, QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = QStringLiteral("cannot read the settings file ") + path;
    return std::nullopt;
  }
  return parse(file.readAll(), path, error);
}

std::optional<IniFile> IniFile::parse(const QByteArray& bytes, const QString& name, QString* error) {
  QStringDecoder decode(QStringDecoder::Utf8);
  QString text = decode(bytes);
  if (decode.hasError()) {
    *error = QStringLiteral("%1 is not UTF-8 text").arg(name);
    return std::nullopt;
  }
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  IniFile ini;
  QString section;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (qsizetype n = 0; n < lines.size(); ++n) {
    // trimmed() also drops the '\r' of a CRLF line ending, as the split is at '\n' alone.
    const QStringView line = QStringView(lines[n]).trimmed();
    const auto fail = [&](const QString& why) {
      *error = QStringLiteral("%1 line %2: %3").arg(name).arg(n + 1).arg(why);
      return std::nullopt;
    };
    if (line.isEmpty() || isCommentMark(line.front())) continue;
    if (line.front() == QLatin1Char('[')) {
      const qsizetype close = line.indexOf(QLatin1Char(']'));
      if (close < 0 || !onlyComment(line.mid(close + 1))) return fail(QStringLiteral("not a [section] line"));
      section = line.mid(1, close - 1).trimmed().toString();
      // Without a name, these keys are filed like those before any section, so a key given in both
      // places counts as set twice.
      if (section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0) section.clear();
      continue;
    }
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    // Zero is refused as well, so a line that begins with '=' cannot make an empty key.
    if (eq <= 0) return fail(QStringLiteral("not a key=value line"));
    const QString key = line.left(eq).trimmed().toString();
    QString why;
    const auto value = readValue(line.mid(eq + 1), &why);
    if (!value) return fail(QStringLiteral("%1: %2").arg(key, why));
    const QString full = section.isEmpty() ? key : section + QLatin1Char('/') + key;
    // emplace() leaves an existing entry alone and reports false, which is how a repeat is found.
    // Case matters: "Port" and "port" are two settings.
    if (!ini.values_.emplace(full, *value).second) return fail(QStringLiteral("%1 is set twice").arg(full));
  }
  return ini;
}

QVariant IniFile::value(const QString& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? QVariant() : QVariant(it->second);
}

QStringList IniFile::list(const QString& key) const {
  // A run of commas and spaces is one separator, so "a, b,,c" gives a, b and c.
  static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
  const auto it = values_.find(key);
  return it == values_.end() ? QStringList() : it->second.split(separators, Qt::SkipEmptyParts);
}

}  // namespace facets::service
