// The automation driver on the 3D pages, in a window that draws: a scripted
// drag moves a chess piece as a finger would, and tap-in-view catches a
// flying thing while the frames run without being drawn, as under virtual
// time.
#include <gtest/gtest.h>

#include "app/automation.h"
#include "ar/chess_controls.h"
#include "ar/chess_ui_engine.h"
#include "ar/pure/chess.h"
#include "scene_fixture.h"

namespace facets::testing {
namespace {

class AutomationSceneTest : public SceneFixture {
 protected:
  void begin(const char* screen) {
    open(QString::fromLatin1(screen));
    ASSERT_TRUE(tap(QStringLiteral("btn_start")));
    frame();
    ASSERT_TRUE(drawn());
  }
  // Runs `script` a step before each frame, the frames undrawn (only the
  // driver's own grabs draw); true when it ended without a failure.
  bool play(const QString& script, int maxFrames = 600) {
    std::vector<ScriptStep> steps;
    QString why;
    EXPECT_TRUE(parseScript(script, QString(), steps, &why)) << why.toStdString();
    Automation automation(*stage, *window);
    automation.setSteps(std::move(steps));
    for (int n = 0; n < maxFrames && automation.step(1.0 / 60); ++n) {
      QCoreApplication::sendPostedEvents();
      frame();
    }
    EXPECT_FALSE(automation.failed()) << automation.failure().toStdString();
    return !automation.failed();
  }
  static int cellOf(const Node& piece) {
    const QVector3D at = piece.position3D();
    return ar::chess::cellAt({at.x(), at.y(), at.z()});
  }
};

TEST_F(AutomationSceneTest, ADragMovesAChessPieceOntoTheCellUnderTheFinger) {
  begin("AR");
  ASSERT_TRUE(tap(QStringLiteral("btn_next")));
  frame();
  ASSERT_TRUE(drawn());
  auto* controls = stage->current()->component<ChessControls>();
  ASSERT_TRUE(controls);
  struct Case {
    const char* piece;
    int from, onto;  // the finger ends on the lit cell `onto`
    int landsOn;
  };
  // Pieces of the first rank, whose feet the camera sees.
  const Case cases[] = {
      {"white_Knight_G1", 6, 21, 21},  // G1 to the free F3
      {"white_Rook_H1", 7, 23, 23},    // H1 to the free H3
      {"white_Bishop_F1", 5, 21, 5},   // F3 is taken now: back to F1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    const Node piece = object(QString::fromLatin1(c.piece));
    ASSERT_EQ(cellOf(piece), c.from);
    const float height = piece.position3D().y();
    controls->pointAt(ChessUiEngine::ToWorldPoint(c.onto));
    ASSERT_TRUE(play(QStringLiteral("drag %1 cell_highlight\n").arg(QLatin1String(c.piece))));
    EXPECT_EQ(cellOf(piece), c.landsOn);
    EXPECT_FLOAT_EQ(piece.position3D().y(), height);
    EXPECT_EQ(object(QStringLiteral("cell_name")).text(), ChessUiEngine::GetCellString(c.onto));
  }
}

TEST_F(AutomationSceneTest, TapInViewCatchesAFlyingThingWhereItIsNow) {
  begin("AR2");
  // The things fly on while no frame is drawn, as in a batch of virtual frames.
  step(1.5);
  ASSERT_TRUE(play(QStringLiteral("tap-in-view 20 ruler pencil\n")));
  EXPECT_TRUE(log.contains(QStringLiteral("ruler")));
  EXPECT_TRUE(log.contains(QStringLiteral("pencil")));
  EXPECT_TRUE(shown("caption"));
}

}  // namespace
}  // namespace facets::testing
