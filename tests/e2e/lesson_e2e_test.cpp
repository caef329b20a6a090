// Window to the World end to end: one visit wins all four parts with real
// taps and drags (the carousel's right pictures tapped as they pass), the
// profile file then holds the four stamps, the count and the times, and the
// next visit shows the four stamps won.
#include <gtest/gtest.h>

#include <QFile>

#include "core/pure/profile_format.h"
#include "e2e/app_run.h"
#include "window/pure/carousel.h"

namespace facets::e2e {
namespace {

const QString kProfile = QStringLiteral("userinfo_ana@example.com.dat");

QString toLesson() {
  return QStringLiteral(
      "wait 1.1\nwait 2.1\ntap user0\nwait 0.2\nexpect-screen menu\n"
      "tap btn2\nwait 0.3\nexpect-screen windowtotheworld\n");
}

// The carousel's right pictures, by the names their images carry.
QString rightPictures() {
  QStringList names;
  for (int k : carousel::kRight) names << QStringLiteral("picture_%1").arg(k);
  return names.join(QLatin1Char(' '));
}

QString stampsWon() {
  QString steps;
  for (int k = 1; k <= 4; ++k) steps += QStringLiteral("expect-shown stamp_%1_on\nexpect-hidden stamp_%1_off\n").arg(k);
  return steps;
}

TEST(LessonEndToEnd, OneVisitWinsTheFourPartsAndTheNextShowsTheirStamps) {
  AppHarness app;
  DataModel ana;
  ana.email = "ana@example.com";
  app.storeProfile(QStringLiteral("ana@example.com"), ana);

  const QString partA = QStringLiteral(
      "tap clickLabel1\nwait 0.3\n"
      "tap Myswitch1\ntap Myswitch2\ntap Myswitch4\ntap Myswitch5\ntap Myswitch7\nwait 2\n"
      "tap checkBtn\nwait 0.3\nexpect-shown jaGanhei\ntap btn_ganhei\nwait 0.3\n");
  const QString partB = QStringLiteral(
                            "tap clickLabel2\nwait 0.5\ntap btn_goto_fotos\nwait 0.3\n"
                            "tap-in-view 90 %1\nwait 1.5\nexpect-shown jaGanhei\ntap btn_ganhei\nwait 0.3\n")
                            .arg(rightPictures());
  // Part B's win leaves the timer running: opening part C stops it, and its
  // win records that frozen reading and starts the timer again.
  const QString partC = QStringLiteral(
      "tap clickLabel3\nwait 0.3\n"
      "tap Myswitch9\ntap Myswitch11\ntap Myswitch13\ntap Myswitch14\ntap Myswitch16\ntap Myswitch17\nwait 0.5\n"
      "tap checkBtn2\nwait 0.3\nexpect-shown jaGanhei2\ntap btn_ganhei2\nwait 0.3\nexpect-shown Activity2\n"
      "tap btn_back\nwait 1.2\n");
  const QString partD = QStringLiteral(
      "tap clickLabel4\nwait 0.3\n"
      "drag btn_001 slot1\nwait 0.2\ndrag btn_003 slot2\nwait 0.2\ndrag btn_002 slot3\nwait 0.2\n"
      "tap gotoTela2\nwait 0.3\ntap gotoTela3\nwait 0.3\ntap gotoTela4\nwait 0.3\ntap gotoTela5\nwait 0.3\n"
      "expect-shown Activity8\ntap btn_story_end\nwait 0.3\n");
  const AppRun first = app.run(toLesson() + QStringLiteral("tap btn_skip\nwait 0.3\n") + partA + partB + partC + partD +
                               stampsWon() + QStringLiteral("tap btn_menu\nwait 0.3\nexpect-screen menu\n"));
  ASSERT_EQ(first.exitCode, 0) << first.output.toStdString();

  QFile file(app.dataDir() + QLatin1Char('/') + kProfile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  const auto record = readProfile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
  ASSERT_TRUE(record);
  EXPECT_TRUE(record->ww_selo1 && record->ww_selo2 && record->ww_selo3 && record->ww_selo4);
  EXPECT_EQ(record->ww_feitas, 4);
  EXPECT_GE(record->ww_tempoA, 2);
  EXPECT_GE(record->ww_tempoB, 1) << "the carousel takes a while";
  EXPECT_GE(record->ww_tempoC, record->ww_tempoB) << "the reading frozen when part C opened";
  EXPECT_GE(record->ww_tempoD, 1);
  EXPECT_EQ(record->ww_total, ana.ww_total) << "the lesson leaves the number of parts alone";

  const AppRun second = app.run(toLesson() + stampsWon());
  ASSERT_EQ(second.exitCode, 0) << second.output.toStdString();
}

}  // namespace
}  // namespace facets::e2e
