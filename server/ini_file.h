#pragma once
// The service's INI files, read as written: "[section]" lines, "key = value"
// lines, comment lines that start with ';' or '#'. A value is taken whole,
// ';' and ',' included (e.g. "sslmode=require;connect_timeout=5"); a ';' or
// '#' after a space starts a comment. A value in double quotes keeps its
// spaces and comment marks, with \" and \\ inside. A line that is none of
// these, an unclosed quote or a key given twice makes the file unreadable.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
#include <optional>

namespace facets::service {

class IniFile {
 public:
  // Fails (with *error set, naming the line) when the file cannot be read.
  static std::optional<IniFile> read(const QString& path, QString* error);
  // The same for text already read; `name` is the file's name in errors.
  static std::optional<IniFile> parse(const QByteArray& text, const QString& name, QString* error);

  // "section/key"; keys before any section, or in [General], have no section.
  bool contains(const QString& key) const { return values_.count(key) > 0; }
  // The text of `key` as a QVariant, or an invalid QVariant when it is not set.
  QVariant value(const QString& key) const;
  // A list setting: the items between commas or spaces, without empty ones.
  QStringList list(const QString& key) const;

 private:
  std::map<QString, QString> values_;
};

}  // namespace facets::service
