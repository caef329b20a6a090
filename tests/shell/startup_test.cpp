#include <gtest/gtest.h>

#include <QFile>

#include "core/pure/data_model.h"
#include "shell/initial.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class StartupTest : public AppFixture {};

TEST_F(StartupTest, BootLeavesForTheSplashAfterOneSecondStartingTheCheckOnce) {
  open(QStringLiteral("initial"));
  step(0.5);
  EXPECT_EQ(screen(), QStringLiteral("initial"));
  step(0.55);
  EXPECT_EQ(screen(), QStringLiteral("intro"));
  EXPECT_EQ(log.count(QStringLiteral("Achei o OBB file!")), 1);
  EXPECT_EQ(log.count(QStringLiteral("<facets>Check called!")), 1);
  EXPECT_GE(log.count(QStringLiteral("NADA de OBB file...")), 50);
  EXPECT_GE(log.count(QStringLiteral("<facets>ANDROID GO!!!!!")), 60);
}

TEST_F(StartupTest, SplashListsProfilesSendsItsEventAndOpensTheChooserAfterTwoSeconds) {
  for (const char* name : {"userinfo_ana@example.com.dat", "userinfo_.dat", "notes.dat"}) {
    QFile f(path(QString::fromLatin1(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  open(QStringLiteral("intro"));
  EXPECT_EQ(appState().users[0], Text("ana@example.com"));
  EXPECT_FALSE(appState().users[1].has_value());
  EXPECT_EQ(analytics.names(), QStringList{"App launched"});
  step(1.9);
  EXPECT_EQ(screen(), QStringLiteral("intro"));
  step(0.2);
  EXPECT_EQ(screen(), QStringLiteral("select_users"));
  EXPECT_EQ(analytics.names(), QStringList{"App launched"});
  // Every opening of the splash sends it again.
  open(QStringLiteral("intro"));
  EXPECT_EQ(analytics.names(), (QStringList{"App launched", "App launched"}));
}

class ShippedFileCopyTest : public AppFixture {
 protected:
  initial* boot() {
    open(QStringLiteral("initial"));
    return stage->current()->component<initial>();
  }
  QByteArray read(const QString& name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  const QUrl source{QStringLiteral("qrc:/content/MyData.json")};
};

TEST_F(ShippedFileCopyTest, CopiesTheBytesIntoTheDataFolder) {
  initial* c = boot();
  http.answer(source, {{}, "[1,2,3]", 200});
  c->tasks().start(c->PullStreamingAssetFromObb(QStringLiteral("MyData.json")));
  frame();
  EXPECT_EQ(read(QStringLiteral("MyData.json")), QByteArray("[1,2,3]"));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Extracting MyData.json to Persistant Data")));
}

TEST_F(ShippedFileCopyTest, KeepsAnExistingCopyUnlessToldToReplaceIt) {
  {
    QFile f(path(QStringLiteral("MyData.json")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
  }
  initial* c = boot();
  http.answer(source, {{}, "new", 200});
  c->tasks().start(c->PullStreamingAssetFromObb(QStringLiteral("MyData.json")));
  frame();
  EXPECT_EQ(read(QStringLiteral("MyData.json")), QByteArray("old"));
  EXPECT_TRUE(http.requests.empty());
  c->replacefiles = true;
  c->tasks().start(c->PullStreamingAssetFromObb(QStringLiteral("MyData.json")));
  frame();
  EXPECT_EQ(read(QStringLiteral("MyData.json")), QByteArray("new"));
}

TEST_F(ShippedFileCopyTest, AReadErrorIsLoggedAndTheTargetLeftAlone) {
  initial* c = boot();
  http.answer(source, {QStringLiteral("not found"), {}, 404});
  c->tasks().start(c->PullStreamingAssetFromObb(QStringLiteral("MyData.json")));
  frame();
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Error unpacking:not found path: qrc:/content/MyData.json")));
  EXPECT_EQ(read(QStringLiteral("MyData.json")), QByteArray("<missing>"));
}

TEST_F(StartupTest, UnbuiltScreensShowAFriendlyTitleAndLeadBackToTheMenu) {
  const QUrl placeholder(QStringLiteral("qrc:/Facets/Shell/placeholder.qml"));
  const std::pair<const char*, const char*> titles[] = {
      {"windowtotheworld", "Window to the World"}, {"AR-menu", "Magic worlds"}, {"AR", "Magic worlds"}, {"AR2", "Magic worlds"}};
  for (const auto& [name, title] : titles) {
    const QString screenName = QString::fromLatin1(name);
    if (stage->table()[std::size_t(stage->positionOf(screenName))].layout != placeholder) continue;  // built meanwhile
    open(screenName);
    EXPECT_EQ(object("placeholder_name").text(), QString::fromLatin1(title)) << name;
    ASSERT_TRUE(tap(QStringLiteral("btn_back")));
    frame();
    EXPECT_EQ(screen(), QStringLiteral("menu"));
  }
}

}  // namespace
}  // namespace facets::testing
