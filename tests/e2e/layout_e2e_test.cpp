// Every screen and panel of the tour (scripts/tour.script), at the common
// screen sizes and in each language of the app, checked by the app's layout
// report: no overlapping controls, no cut or overflowing text, nothing
// outside the window, no text under its size floor or of too little
// contrast, no second tap that would open something else. All findings of a
// size and language are told at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <tuple>

#include "e2e/app_run.h"
#include "e2e/school_service.h"

namespace facets::e2e {
namespace {

struct ScreenSize {
  const char* name;  // as the test is named
  const char* window;  // logical pixels, --screen
  const char* scale;   // QT_SCALE_FACTOR: a phone's density
};

// The tour's children: fifteen profiles; Ana's board holds forty words of
// her own, with pictures, as the tour pages through them.
void seedTour(const AppHarness& app) {
  const QStringList pictures = QDir(QStringLiteral(FACETS_SOURCE_DIR "/content/fotos"))
                                   .entryList({QStringLiteral("*.png"), QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)
                                   .filter(QRegularExpression(QStringLiteral("^(?!mycard_img)")));
  const QStringList words{QStringLiteral("my pencil case"), QStringLiteral("grandma's garden"), QStringLiteral("the big red bus"),
                          QStringLiteral("sunflower"), QStringLiteral("my cat Mimi"), QStringLiteral("chocolate cake"),
                          QStringLiteral("rainbow"), QStringLiteral("the beach in summer"), QStringLiteral("football"),
                          QStringLiteral("extraordinarily")};
  QJsonArray items;
  for (int k = 1; k <= 40 && !pictures.isEmpty(); ++k) {
    const QString file = QStringLiteral("userImg_2026%1.png").arg(k);
    QFile::copy(QStringLiteral(FACETS_SOURCE_DIR "/content/fotos/") + pictures[(k * 7) % pictures.size()], app.dataDir() + QLatin1Char('/') + file);
    items.append(QJsonObject{{QStringLiteral("id"), 0}, {QStringLiteral("tipo"), QStringLiteral("1")}, {QStringLiteral("imagem"), file},
                             {QStringLiteral("texto"), words[k % words.size()]}, {QStringLiteral("audio"), QString()},
                             {QStringLiteral("rotacao"), QStringLiteral("0")}});
  }
  const auto child = [&](const QString& id, const QString& matricula, const QString& email, bool busy) {
    DataModel s;
    s.matricula = matricula.toStdString();
    s.email = email.toStdString();
    s.ww_selo1 = true;
    s.ww_feitas = 1;
    s.ww_tempoA = 95;
    s.mv_feitas = 2;
    s.mv_tempo[0] = 40;
    s.mv_tempo[1] = 75;
    if (busy) s.PlayerCards_Array = QJsonDocument(QJsonObject{{QStringLiteral("Items"), items}}).toJson().toStdString();
    app.storeProfile(id, s);
  };
  child(QStringLiteral("ana@example.com"), QString(), QStringLiteral("ana@example.com"), true);
  child(QStringLiteral("20231234"), QStringLiteral("20231234"), QStringLiteral("bruno@example.com"), false);
  for (const char* name : {"carla.mendes", "davi", "joana.oliveira.santos", "lucas", "miguel.ferreira", "pedro", "rafaela",
                           "sofia.lima", "theo", "valentina.rocha.almeida", "yasmin", "zeca"}) {
    const QString email = QString::fromLatin1(name) + QStringLiteral("@escola.example");
    child(email, QString(), email, false);
  }
}

QString tourScript() {
  QFile f(QStringLiteral(FACETS_SOURCE_DIR "/scripts/tour.script"));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll()).replace(QStringLiteral(" ../content/"), QStringLiteral(" " FACETS_SOURCE_DIR "/content/"));
}

// The shipped service settings, keeping the progress of the tour's Ana too.
QString serviceSettings(const QTemporaryDir& dir) {
  QFile shipped(QStringLiteral(FACETS_SOURCE_DIR "/server/school-service.ini"));
  if (!shipped.open(QIODevice::ReadOnly)) return {};
  QString ini = QString::fromUtf8(shipped.readAll());
  ini.replace(QStringLiteral("\nemail_domains="), QStringLiteral("\nemail_domains=example.com,"));
  ini.replace(QStringLiteral("=../"), QStringLiteral("=" FACETS_SOURCE_DIR "/"));
  ini.replace(QStringLiteral("=seed/"), QStringLiteral("=" FACETS_SOURCE_DIR "/server/seed/"));
  const QString path = dir.path() + QStringLiteral("/service.ini");
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly)) return {};
  out.write(ini.toUtf8());
  return path;
}

// The language the texts are shown in, as the settings screen keeps it.
struct Language {
  const char* name;  // as the test is named: "" for English
  const char* code;  // language.json's
};

class LayoutTour : public ::testing::TestWithParam<std::tuple<ScreenSize, Language>> {};

TEST_P(LayoutTour, EveryStateIsClean) {
  const auto& [size, language] = GetParam();
  AppHarness app;
  seedTour(app);
  QFile choice(app.dataDir() + QStringLiteral("/language.json"));
  ASSERT_TRUE(choice.open(QIODevice::WriteOnly));
  choice.write(QJsonDocument(QJsonObject{{QStringLiteral("language"), QString::fromLatin1(language.code)}}).toJson());
  choice.close();
  QTemporaryDir dir;
  SchoolService service;
  ASSERT_TRUE(service.start(serviceSettings(dir)));
  const QString report = dir.path() + QStringLiteral("/layout.txt");
  app.setEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(size.scale));
  const QString script = tourScript();
  ASSERT_FALSE(script.isEmpty());
  const AppRun r = app.runInWindow(script, {QStringLiteral("--screen"), QString::fromLatin1(size.window), QStringLiteral("--settings"),
                                            settingsFor(dir, service.url), QStringLiteral("--layout-report"), report});
  ASSERT_EQ(r.exitCode, 0) << r.output.right(3000).toStdString();
  QFile f(report);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no layout report";
  const QString findings = QString::fromUtf8(f.readAll());
  EXPECT_TRUE(findings.isEmpty()) << findings.count(QLatin1Char('\n')) << " layout findings at " << size.window << " (scale " << size.scale
                                  << ") in " << language.code << ":\n"
                                  << findings.toStdString();
}

// One case per size and language, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Sizes, LayoutTour,
                         ::testing::Combine(::testing::Values(ScreenSize{"Desktop1280x720", "1280x720", "1"},
                                                              ScreenSize{"FullHd1920x1080", "1920x1080", "1"},
                                                              ScreenSize{"TallPhone2400x1080", "914x411", "2.625"},
                                                              ScreenSize{"IPad1024x768", "1024x768", "1"},
                                                              ScreenSize{"IPad2048x1536", "2048x1536", "1"},
                                                              ScreenSize{"Tablet1280x800", "1280x800", "1"}),
                                            ::testing::Values(Language{"", "en"}, Language{"Portuguese", "pt_BR"})),
                         [](const auto& info) { return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name; });

}  // namespace
}  // namespace facets::e2e
