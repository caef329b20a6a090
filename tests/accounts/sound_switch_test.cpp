#include <QFile>

#include "core/cues.h"
#include "core/device_prefs.h"
#include "core/pure/data_model.h"
#include "support/app_fixture.h"
#include "support/file_faults.h"

namespace facets::testing {
namespace {

class SoundSwitchTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    appState().email = "ana@example.com";
    open(QStringLiteral("settings"));
  }
  QString buttonText() { return object(QStringLiteral("btn_sounds")).property("text").toString(); }
};

TEST_F(SoundSwitchTest, TurnsTheSoundsOffAndOnAndKeepsTheChoiceOnTheDevice) {
  EXPECT_TRUE(device_prefs::soundsOn()) << "on without a file";
  EXPECT_EQ(buttonText(), QStringLiteral("On"));
  ASSERT_TRUE(tap(QStringLiteral("btn_sounds")));
  EXPECT_EQ(buttonText(), QStringLiteral("Off"));
  EXPECT_TRUE(speaker.played.empty()) << "turned off, nothing is heard";
  cues::play(cues::Cue::Stamp);
  EXPECT_TRUE(speaker.played.empty());
  // Kept beside the profiles, whose file it does not touch.
  EXPECT_TRUE(QFile::exists(path(QLatin1String(device_prefs::kFileName))));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  open(QStringLiteral("settings"));
  EXPECT_EQ(buttonText(), QStringLiteral("Off")) << "the screen opened again";
  ASSERT_TRUE(tap(QStringLiteral("btn_sounds")));
  EXPECT_EQ(speaker.played, std::vector<QUrl>{cues::clipOf(cues::Cue::Right)}) << "on again, the switch is heard";
}

TEST_F(SoundSwitchTest, AFolderThatCannotBeWrittenKeepsTheSoundsAsTheyWere) {
  const UnwritableFolder readOnly(dataDir.path());
  context.dataDir = readOnly.path();
  ASSERT_TRUE(tap(QStringLiteral("btn_sounds")));
  EXPECT_EQ(buttonText(), QStringLiteral("On"));
  EXPECT_EQ(log.lines.filter(QStringLiteral("<facets>sound setting not kept: ")).size(), 1);
  context.dataDir = dataDir.path();
}

TEST_F(SoundSwitchTest, AFileOfAnotherShapeGivesTheDefaults) {
  for (const QByteArray& bytes : {QByteArray("not json"), QByteArray("[1,2]"), QByteArray(R"({"sounds":"no"})")}) {
    QFile f(path(QLatin1String(device_prefs::kFileName)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    EXPECT_TRUE(device_prefs::soundsOn()) << bytes.constData();
    EXPECT_TRUE(device_prefs::checkpointsOpened("ana@example.com").empty()) << bytes.constData();
  }
}

}  // namespace
}  // namespace facets::testing
