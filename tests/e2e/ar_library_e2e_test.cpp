// The 3D screens come as a library of their own: the app's binary starts
// without Qt Quick 3D, loads the library when "AR-menu" is first asked for,
// and without it shows the menu's placeholder and says why, once.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "e2e/app_run.h"

namespace facets::e2e {
namespace {

QString output(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);
  return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The app's own symbols (namespace facets) that `nm -D` lists in `file`:
// the defined ones, or those it needs from elsewhere.
QSet<QString> ownSymbols(const QString& file, bool defined) {
  QSet<QString> names;
  const QString listing = output(QStringLiteral("nm"), {QStringLiteral("-D"),
                                                        defined ? QStringLiteral("--defined-only") : QStringLiteral("--undefined-only"),
                                                        file});
  for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QString name = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).last();
    if (name.contains(QLatin1String("6facets"))) names.insert(name);
  }
  return names;
}

const QRegularExpression kQuick3D(QStringLiteral("Quick3D|ShaderTools"), QRegularExpression::CaseInsensitiveOption);

TEST(ArLibrary, TheAppsBinaryDependsOnNoQtQuick3DAndTheLibraryDoes) {
  const QString app = output(QStringLiteral("ldd"), {QStringLiteral(FACETS_BINARY)});
  ASSERT_TRUE(app.contains(QLatin1String("Qt6Quick"))) << app.toStdString();
  EXPECT_FALSE(app.contains(kQuick3D)) << app.toStdString();
  EXPECT_TRUE(output(QStringLiteral("ldd"), {QStringLiteral(FACETS_3D_LIBRARY)}).contains(kQuick3D));
}

TEST(ArLibrary, TheAppsBinaryExportsEveryOneOfItsSymbolsTheLibraryTakes) {
  const QSet<QString> needed = ownSymbols(QStringLiteral(FACETS_3D_LIBRARY), false);
  ASSERT_FALSE(needed.isEmpty());  // the platform and the core come from the app
  const QSet<QString> exported = ownSymbols(QStringLiteral(FACETS_BINARY), true);
  QStringList missing;
  for (const QString& name : needed)
    if (!exported.contains(name)) missing << name;
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

const char* kToTheArMenuTwice = R"(
wait 1.1
wait 2.1
expect-screen select_users
tap user0
wait 0.2
expect-screen menu
wait 0.5
tap btn3
wait 0.5
expect-screen AR-menu
%1
tap %2
wait 0.5
expect-screen menu
tap btn3
wait 0.5
expect-screen AR-menu
%1
)";

class ArLibraryRun : public ::testing::Test {
 protected:
  void SetUp() override {
    DataModel ana;
    ana.email = "ana@example.com";
    app.storeProfile(QStringLiteral("ana@example.com"), ana);
  }
  AppHarness app;
};

TEST_F(ArLibraryRun, LoadedOnceWhenTheArMenuIsFirstAskedFor) {
  const AppRun r = app.runInWindow(QString::fromLatin1(kToTheArMenuTwice)
                                       .arg(QStringLiteral("expect-shown btn_ar1\nexpect-shown btn_ar2"), QStringLiteral("btn_menu")));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  const QString loaded = QStringLiteral("<facets>3D screens' library loaded");
  EXPECT_EQ(r.output.count(loaded), 1) << r.output.toStdString();
  const qsizetype atLoad = r.output.indexOf(loaded);
  EXPECT_LT(r.output.indexOf(QLatin1String("<facets>screen: menu")), atLoad);
  EXPECT_LT(atLoad, r.output.indexOf(QLatin1String("<facets>screen: AR-menu")));
}

TEST_F(ArLibraryRun, WithoutItTheArMenuShowsItsPlaceholderAndTheLogSaysWhyOnce) {
  // The app's binary alone in a folder: the library is not beside it.
  QTemporaryDir folder;
  const QString alone = folder.path() + QStringLiteral("/facets");
  ASSERT_TRUE(QFile::copy(QStringLiteral(FACETS_BINARY), alone));
  app.setProgram(alone);
  const AppRun r = app.run(QString::fromLatin1(kToTheArMenuTwice)
                               .arg(QStringLiteral("expect-text placeholder_name Magic worlds"), QStringLiteral("btn_back")));
  ASSERT_EQ(r.exitCode, 0) << r.output.toStdString();
  const QRegularExpression why(QStringLiteral("<facets>the 3D screens' library did not load: .*libfacets_ar"));
  EXPECT_EQ(r.output.count(why), 1) << r.output.toStdString();
}

}  // namespace
}  // namespace facets::e2e
