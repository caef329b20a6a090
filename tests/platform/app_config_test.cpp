// The app's settings in layers: shipped, the school's file on the device,
// --settings.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/settings.h"

namespace facets {
namespace {

void write(const QString& path, const QByteArray& text) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(text);
}

TEST(AppConfig, TheSchoolFileOverridesTheShippedOnesAndSettingsOverrideBoth) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString shipped = dir.filePath(QStringLiteral("shipped.ini"));
  const QString data = dir.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkpath(data));
  write(shipped, "[service]\nbase_url=http://127.0.0.1:8765\n[tokens]\naccount=QKZMWRTA4821\n"
                 "[partner]\nmail_domain=novus.example\n");
  write(QDir(data).filePath(QStringLiteral("school.ini")),
        "[service]\nbase_url=https://escola.example\n[tokens]\naccount=SCHOOLTK0001\n[tls]\nca_file=school-ca.pem\n");
  const QString given = dir.filePath(QStringLiteral("given.ini"));
  write(given, "[tokens]\naccount=GIVENTKN0002\n");

  struct Case {
    const char* what;
    QString dataDir;
    QString settingsFile;
    const char* baseUrl;
    const char* token;
    const char* caFile;
  };
  const Case cases[] = {
      {"shipped only", dir.filePath(QStringLiteral("no-such-folder")), {}, "http://127.0.0.1:8765", "QKZMWRTA4821", ""},
      {"the school's file", data, {}, "https://escola.example", "SCHOOLTK0001", "school-ca.pem"},
      {"and --settings", data, given, "https://escola.example", "GIVENTKN0002", "school-ca.pem"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Config config = appConfig(shipped, c.dataDir, c.settingsFile);
    EXPECT_EQ(config.value(QStringLiteral("service/base_url")), QLatin1String(c.baseUrl));
    EXPECT_EQ(config.value(QStringLiteral("tokens/account")), QLatin1String(c.token));
    EXPECT_EQ(config.value(QStringLiteral("tls/ca_file")), QLatin1String(c.caFile));
    EXPECT_EQ(config.value(QStringLiteral("partner/mail_domain")), QStringLiteral("novus.example"));
  }
}

// On a phone a loopback address names the phone: the shipped ones are left
// out, and only the school's file gives the service and the other hosts.
TEST(AppConfig, ADeviceTakesNoShippedLoopbackAddress) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString shipped = dir.filePath(QStringLiteral("shipped.ini"));
  write(shipped, "[service]\nbase_url=http://127.0.0.1:8765\n[directory]\nbase_url=http://localhost/dir\n"
                 "[practice]\nbase_url=https://praticar.example\n[tokens]\naccount=QKZMWRTA4821\n");
  const QString data = dir.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkpath(data));
  const QString withSchool = dir.filePath(QStringLiteral("with-school"));
  ASSERT_TRUE(QDir().mkpath(withSchool));
  write(QDir(withSchool).filePath(QStringLiteral("school.ini")), "[service]\nbase_url=https://escola.example\n");

  struct Case {
    const char* what;
    QString dataDir;
    bool device;
    const char* service;
    const char* directory;
  };
  const Case cases[] = {
      {"desktop", data, false, "http://127.0.0.1:8765", "http://localhost/dir"},
      {"device without the school's file", data, true, "", ""},
      {"device with it", withSchool, true, "https://escola.example", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Config config = appConfig(shipped, c.dataDir, {}, c.device);
    EXPECT_EQ(config.value(QStringLiteral("service/base_url")), QLatin1String(c.service));
    EXPECT_EQ(config.value(QStringLiteral("directory/base_url")), QLatin1String(c.directory));
    // Neither another host nor another setting is touched.
    EXPECT_EQ(config.value(QStringLiteral("practice/base_url")), QStringLiteral("https://praticar.example"));
    EXPECT_EQ(config.value(QStringLiteral("tokens/account")), QStringLiteral("QKZMWRTA4821"));
  }
}

}  // namespace
}  // namespace facets
