#pragma once
// Config: shipped defaults (an INI file), then the school's file on the
// device, then the file given with --settings, then command-line overrides;
// a later layer wins.
#include <QMap>
#include <QString>
#include <QStringList>

#include "platform/os.h"

namespace facets {

class Config {
 public:
  Config() = default;
  // Reads each existing INI file in order; missing files are skipped.
  static Config fromFiles(const QStringList& iniFiles, const QMap<QString, QString>& overrides = {});

  QString value(const QString& key, const QString& fallback = {}) const;
  void set(const QString& key, const QString& value) { values_[key] = value; }
  bool contains(const QString& key) const { return values_.contains(key); }
  QStringList keys() const { return values_.keys(); }
  void remove(const QString& key) { values_.remove(key); }

 private:
  QMap<QString, QString> values_;
};

// The school's settings file in the app's data folder: an administrator
// sets the service's address (and the school's CA file) once per device.
inline constexpr char kSchoolSettingsFile[] = "school.ini";

// The app's settings: `shippedIni`, then kSchoolSettingsFile in `dataDir`,
// then `settingsFile` (--settings, may be empty). On a device the shipped
// addresses (keys ".../base_url") on a loopback host are left out: there they
// would name the phone itself, so only the school's file gives them.
Config appConfig(const QString& shippedIni, const QString& dataDir, const QString& settingsFile,
                 bool device = os::kDevice);

}  // namespace facets
