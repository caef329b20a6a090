// The Debian package of the service: built with CPack, unpacked into a
// folder (dpkg -x), its settings made as an administrator makes them, the
// service started with its unit's own command line and the students the
// administration command enrols signing in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

#include "core/pure/text.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using ::testing::HasSubstr;
using nlohmann::json;

// The status stays -1 unless the program ended by itself, which keeps a failed start, a crash or a
// timeout apart from an exit code.
struct Ran {
  int status = -1;
  QString out;
};

// Runs a program to its end, for at most four minutes, and returns its error output mixed into the
// normal output so that a failed assertion can print both. A program still running after that is
// killed when the QProcess goes out of scope. An empty workDir keeps the current folder.
Ran runProgram(const QString& program, const QStringList& args, const QString& workDir = {}) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  if (!workDir.isEmpty()) p.setWorkingDirectory(workDir);
  p.start(program, args);
  Ran r;
  if (p.waitForFinished(240000) && p.exitStatus() == QProcess::NormalExit) r.status = p.exitCode();
  r.out = QString::fromUtf8(p.readAll());
  return r;
}

// A file that cannot be opened reads as empty text, so it fails at the caller's check of the
// contents.
QString readText(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The unit's ExecStart, its continuation lines joined, split into words.
QStringList execStart(const QString& unit) {
  // Joining comes first because the dot in the pattern stops at a line end: "ExecStart=/a \"
  // followed by "  --b" would otherwise give only the first line. Joined, it gives "/a" and "--b".
  QString joined = unit;
  joined.replace(QStringLiteral("\\\n"), QStringLiteral(" "));
  static const QRegularExpression line(QStringLiteral("^ExecStart=(.*)$"), QRegularExpression::MultilineOption);
  // Without a match the list is empty, which the caller must check before taking the program from
  // it. Words are split at spaces alone; quotes have no special meaning here.
  return line.match(joined).captured(1).split(u' ', Qt::SkipEmptyParts);
}

TEST(ServicePackage, UnpackedItRunsFromItsUnitAndTheStudentsItsCommandEnrolsSignIn) {
  if (onPostgres()) GTEST_SKIP() << "the package runs on its default store, SQLite";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath(QStringLiteral("out"));
  // -B sends the package into the temporary folder, so the search below cannot find one from an
  // earlier build.
  const Ran built = runProgram(QStringLiteral(FACETS_CPACK),
                               {QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
                                QStringLiteral(FACETS_BINARY_DIR "/CPackConfig.cmake"), QStringLiteral("-B"), out},
                               QStringLiteral(FACETS_BINARY_DIR));
  ASSERT_EQ(built.status, 0) << built.out.toStdString();
  const QStringList debs = QDir(out).entryList({QStringLiteral("facets-school-service_*.deb")}, QDir::Files);
  ASSERT_EQ(debs.size(), 1) << built.out.toStdString();
  const QString deb = QDir(out).filePath(debs[0]);

  const Ran depends = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, QStringLiteral("Depends")});
  // Qt loads its SQLite driver as a plugin at run time, so the package has to name it as a
  // dependency.
  EXPECT_THAT(depends.out.toStdString(), HasSubstr("libqt6sql6-sqlite"));
  const QString control = dir.filePath(QStringLiteral("control"));
  ASSERT_EQ(runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-e"), deb, control}).status, 0);
  // dpkg keeps an administrator's changes to a listed conffile on upgrade. The settings file must
  // be listed, and be the only one.
  EXPECT_EQ(readText(control + QStringLiteral("/conffiles")).trimmed(),
            QStringLiteral("/etc/facets-school-service/school-service.ini"));
  EXPECT_THAT(readText(control + QStringLiteral("/postinst")).toStdString(), HasSubstr("adduser --system"));

  const QString root = dir.filePath(QStringLiteral("root"));
  // -x only unpacks files and runs no maintainer script, so no user and no state folder come into
  // being; the test makes the folder itself further down.
  const Ran unpacked = runProgram(QStringLiteral("dpkg"), {QStringLiteral("-x"), deb, root});
  ASSERT_EQ(unpacked.status, 0) << unpacked.out.toStdString();
  const QString unit = readText(root + QStringLiteral("/lib/systemd/system/facets-school-service@.service"));
  for (const char* line : {"User=facets", "NoNewPrivileges=yes", "ProtectSystem=strict", "StateDirectory=facets-school-service"})
    EXPECT_THAT(unit.toStdString(), HasSubstr(line));
  const QString ini = root + QStringLiteral("/etc/facets-school-service/school-service.ini");
  const QString examples = root + QStringLiteral("/usr/share/facets-school-service/examples/");
  ASSERT_TRUE(QFile::exists(examples + QStringLiteral("students-example.csv")));

  // The administrator's steps: the mail domain, the tokens, a folder for the store.
  QString settings = readText(ini);
  // Checked before the replacement, which would silently change nothing if the line were written
  // differently.
  ASSERT_TRUE(settings.contains(QStringLiteral("\nmail_domain=novus.example\n")));
  // The pattern is anchored at the line start, so settings that are commented out do not count.
  EXPECT_FALSE(QRegularExpression(QStringLiteral("(?m)^(accounts|directory|links)=")).match(settings).hasMatch())
      << "no sample data unless asked";
  settings.replace(QStringLiteral("\nmail_domain=novus.example\n"), QStringLiteral("\nmail_domain=escola.test\n"));
  // Moves the store out of the system's folder: what was under /var/lib/facets-school-service/ now
  // lies under state/ in the temporary folder. The file must be written back before the first
  // admin command, which reads it.
  settings.replace(QStringLiteral("/var/lib/facets-school-service/"), dir.filePath(QStringLiteral("state/")));
  writeFile(ini, settings.toUtf8());
  const QString adminProgram = root + QStringLiteral("/usr/bin/facets-school-admin");
  // Every command gets the edited settings file, so all of them and the checks below work on the
  // same store.
  const auto admin = [&](const QStringList& words) {
    return runProgram(adminProgram, QStringList{QStringLiteral("--config"), ini} + words);
  };
  Ran step = admin({QStringLiteral("tokens"), QStringLiteral("create")});
  ASSERT_EQ(step.status, 0) << step.out.toStdString();
  // The tokens are taken from the command's printed output, as an administrator would copy them,
  // and are sent with the sign-in requests below.
  const QString accountToken = QRegularExpression(QStringLiteral("account=([A-Z0-9]{12})")).match(step.out).captured(1);
  const QString emailToken = QRegularExpression(QStringLiteral("email_check=([A-Za-z0-9]{10})")).match(step.out).captured(1);
  ASSERT_FALSE(accountToken.isEmpty()) << step.out.toStdString();
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("state"))));
  step = admin({QStringLiteral("students"), QStringLiteral("import"), examples + QStringLiteral("students-example.csv")});
  ASSERT_EQ(step.status, 0) << step.out.toStdString();
  step = admin({QStringLiteral("branches"), QStringLiteral("add"), QStringLiteral("SP"), QStringLiteral("São Paulo"),
                QStringLiteral("Moema"), QStringLiteral("Filial")});
  ASSERT_EQ(step.status, 0) << step.out.toStdString();

  QStringList command = execStart(unit);
  ASSERT_GE(command.size(), 2) << unit.toStdString();
  // Absolute paths are moved under the unpacked root; /usr/bin/facets-school-service becomes that
  // path inside it. %i is the instance name of a systemd template unit, used here as the port.
  for (QString& word : command) {
    if (word.startsWith(u'/')) word.prepend(root);
    word.replace(QStringLiteral("%i"), QStringLiteral("0"));  // any free port
  }
  ASSERT_EQ(command[0], root + QStringLiteral("/usr/bin/facets-school-service"));
  QProcess service;
  // Errors go straight to the test's own output, which leaves standard output for the line that
  // announces the address.
  service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  service.start(command[0], command.mid(1));
  ASSERT_TRUE(service.waitForStarted());
  QString base;
  // With port 0 the system picks the port, so only this line tells where to connect. The prefix
  // "listening on " is 13 characters long, and the rest is the base address. The loop gives up
  // when nothing arrives for 30 s or the service ends.
  while (base.isEmpty() && service.waitForReadyRead(30000)) {
    const QString line = QString::fromUtf8(service.readLine()).trimmed();
    if (line.startsWith(QStringLiteral("listening on "))) base = line.mid(13);
  }
  ASSERT_FALSE(base.isEmpty()) << "the service did not come up";

  EXPECT_EQ(httpGet(base + QStringLiteral("/healthz")).status, 200);
  const HttpAnswer ana = httpPost(base + QLatin1String(kCheckUser),
                                  form({{"myform_hash", accountToken.toStdString()},
                                        {"Matricula", "2024001"},
                                        {"Email", "ana.souza@escola.test"}}));
  ASSERT_EQ(ana.status, 200);
  EXPECT_EQ(json::parse(ana.text(), nullptr, false).value("full_name", ""), "Ana Beatriz Souza") << ana.text();
  const HttpAnswer carla = httpPost(base + QLatin1String(kCheckNovus),
                                    form({{"myform_hash", emailToken.toStdString()}, {"Email", "carla.dias@escola.test"}}));
  EXPECT_EQ(json::parse(carla.text(), nullptr, false).value("full_name", ""), "Dias, Carla Regina") << carla.text();
  // The name matches an enrolled student, but the domain is the one replaced in the settings. The
  // answer for an unknown address is recognised by its length.
  const HttpAnswer stranger = httpPost(base + QLatin1String(kCheckNovus),
                                       form({{"myform_hash", emailToken.toStdString()}, {"Email", "ana.souza@novus.example"}}));
  EXPECT_EQ(text::length(stranger.text()), 25u);
  // Only the branch added above is listed: its four words fill the last four of nine columns, and
  // the first five stay empty.
  EXPECT_EQ(json::parse(httpGet(base + QLatin1String(kDirectory)).text()),
            json::parse(R"([["", "", "", "", "", "SP", "São Paulo", "Moema", "Filial"]])"));

  // terminate() sends SIGTERM on Unix. A process that did not handle it would be reported as
  // crashed, so a normal exit with code 0 shows an orderly stop.
  service.terminate();
  ASSERT_TRUE(service.waitForFinished(30000));
  EXPECT_EQ(service.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(service.exitCode(), 0);
}

}  // namespace
}  // namespace facets::service::testing
