#pragma once
// Config: shipped defaults (an INI file), then the user's INI file, then
// command-line overrides; a later layer wins.
#include <QMap>
#include <QString>

namespace facets {

class Config {
 public:
  Config() = default;
  // Reads each existing INI file in order; missing files are skipped.
  static Config fromFiles(const QStringList& iniFiles, const QMap<QString, QString>& overrides = {});

  QString value(const QString& key, const QString& fallback = {}) const;
  void set(const QString& key, const QString& value) { values_[key] = value; }
  bool contains(const QString& key) const { return values_.contains(key); }

 private:
  QMap<QString, QString> values_;
};

}  // namespace facets
