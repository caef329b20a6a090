/*
 * Turns the bytes of a CSV file into records, and lists of texts into CSV lines. Reading decodes
 * the whole input first, settles the separator, then walks the text once, keeping track of whether
 * it is inside quotes and whether a record has begun. Errors leave as AdminError, without partial
 * records. Writing always uses commas.
 */
#include "csv.h"

#include <QStringDecoder>

#include "admin.h"

namespace facets::service::admin {
namespace {

QChar separatorOf(const QString& text) {
  int commas = 0;
  int semicolons = 0;
  bool quoted = false;
  // Counts only outside quotes, up to the first line break there. "a;b;c,d" has 2 semicolons to 1
  // comma and gives ';'; a tie gives ','.
  for (const QChar c : text) {
    if (c == u'"') quoted = !quoted;
    if (quoted) continue;
    if (c == u'\n') break;
    commas += c == u',';
    semicolons += c == u';';
  }
  return semicolons > commas ? u';' : u',';
}

}  // namespace

std::vector<CsvRecord> readCsv(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(bytes);
  if (utf8.hasError()) throw AdminError(QStringLiteral("the file is not UTF-8 text"));
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  const QChar separator = separatorOf(text);

  std::vector<CsvRecord> records;
  CsvRecord record;
  QString field;
  int line = 1;
  int quoteLine = 0;
  bool quoted = false;
  bool any = false;  // the record has begun
  const auto endField = [&] {
    record.fields << field;
    field.clear();
  };
  const auto endRecord = [&] {
    endField();
    // Blank lines are skipped.
    if (record.fields.size() > 1 || !record.fields[0].trimmed().isEmpty()) records.push_back(record);
    record = CsvRecord{};
    any = false;
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (!any) {
      record.line = line;
      any = true;
    }
    if (quoted) {
      if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
        field += u'"';
        // Steps over the second quote of the pair, which would otherwise close the field.
        ++i;
      } else if (c == u'"') {
        quoted = false;
      } else {
        if (c == u'\n') ++line;
        field += c;
      }
      continue;
    }
    // A quote opens a field only when nothing but spaces came before it; later in a field it is an
    // ordinary character.
    if (c == u'"' && field.trimmed().isEmpty()) {
      field.clear();
      quoted = true;
      quoteLine = line;
    } else if (c == separator) {
      endField();
    } else if (c == u'\n') {
      endRecord();
      ++line;
    } else if (c != u'\r') {
      // Carriage returns outside quotes are dropped, so CRLF ends a line as LF does.
      field += c;
    }
  }
  if (quoted) throw AdminError(QStringLiteral("line %1: a quote is not closed").arg(quoteLine));
  // The last line may lack a line break.
  if (any) endRecord();
  return records;
}

QString csvLine(const QStringList& fields) {
  QStringList out;
  for (QString f : fields) {
    if (!f.isEmpty() && QStringLiteral("=+-@").contains(f[0])) {
      bool number = false;
      // Whole numbers stay as they are: "-5" is kept, while "-5a" and "-1.5" get the mark.
      f.toLongLong(&number);
      if (!number) f.prepend(u'\'');
    }
    if (f.contains(u',') || f.contains(u'"') || f.contains(u'\n') || f.contains(u'\r') || f.contains(u';'))
      f = u'"' + f.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    out << f;
  }
  return out.join(u',');
}

}  // namespace facets::service::admin
