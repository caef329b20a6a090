// "AR" in a window that draws: both pages render, each day's sign answers a
// tap, the kick pushes the ball along -z, the chess board names and lights
// its cells and takes dropped pieces onto their cells.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <cmath>

#include "ar/chess_ui_engine.h"
#include "scene_fixture.h"

namespace facets::testing {
namespace {

class ArSceneTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    open(QStringLiteral("AR"));
    ASSERT_TRUE(tap(QStringLiteral("btn_start")));
    frame();
    ASSERT_TRUE(drawn());
  }
  void secondPage() {
    ASSERT_TRUE(tap(QStringLiteral("btn_next")));
    frame();
    ASSERT_TRUE(drawn());
  }
  ChessUiEngine* chess() { return stage->current()->component<ChessUiEngine>(); }
  // Drags a piece by its head until the finger is over a point of the board,
  // and lets go there.
  void drop(const Node& piece, const QVector3D& onBoard) {
    const SceneView view = viewOf("view_week2");
    const QPointF grab = onWindow(view, piece.position3D() + QVector3D(0, 4, 0));
    pressAt(grab);
    moveTo((grab + onWindow(view, onBoard)) / 2);
    moveTo(onWindow(view, onBoard));
    releaseAt(onWindow(view, onBoard));
    frame();
  }
};

TEST_F(ArSceneTest, BothPagesDrawTheirScenes) {
  EXPECT_GT(coloursSeen(), 150);
  secondPage();
  EXPECT_GT(coloursSeen(), 150);
}

TEST_F(ArSceneTest, ATapOnEachDayShowsItsResponseForItsTime) {
  struct Day {
    const char* sign;
    const char* response;
    double seconds;
    bool secondPage;
  };
  const Day days[] = {{"monday", "R1", 2, false},
                      {"tuesday", "R2", 8, false},
                      {"thursday", "R3", 5, true},
                      {"friday", "R4", 5, true},
                      {"sunday", "R5", 5, true}};
  for (const Day& d : days) {
    SCOPED_TRACE(d.sign);
    if (d.secondPage && !shown("obj2")) secondPage();
    EXPECT_FALSE(shown(d.response));
    ASSERT_TRUE(tap(QString::fromLatin1(d.sign)));
    EXPECT_TRUE(shown(d.response));
    step(d.seconds - 0.1);
    EXPECT_TRUE(shown(d.response));
    step(0.2);
    EXPECT_FALSE(shown(d.response));
  }
  EXPECT_EQ(log.count(QStringLiteral("Clicked on monday")), 1);
  EXPECT_EQ(log.count(QStringLiteral("Clicked on tuesday")), 1);
}

TEST_F(ArSceneTest, MondayKicksAndEachChainEndsTwoSecondsAfterItsTap) {
  Node pippa = object(QStringLiteral("Pippa"));
  ASSERT_TRUE(tap(QStringLiteral("monday")));
  EXPECT_EQ(pippa.parameter("kick"), 1);
  step(1);
  ASSERT_TRUE(tap(QStringLiteral("monday")));
  step(1.05);  // 2 s after the first tap
  EXPECT_EQ(pippa.parameter("kick"), 0);
  EXPECT_FALSE(shown("R1"));
  ASSERT_TRUE(tap(QStringLiteral("monday")));  // a third, during the second's wait
  EXPECT_TRUE(shown("R1"));
  step(1.0);  // 2 s after the second: it hides the third's balloon early
  EXPECT_FALSE(shown("R1"));
}

TEST_F(ArSceneTest, TuesdaysChainAndOverlappingTapsTurnPippaAndBack) {
  Node pippa = object(QStringLiteral("Pippa"));
  // Her turn from rest about the vertical, from where her front points.
  const auto yaw = [&] {
    const QVector3D front = pippa.orientation().rotatedVector(QVector3D(0, 0, -1));
    return std::atan2(-front.x(), -front.z()) * 180 / M_PI;
  };
  const double rest = yaw();
  const auto turned = [&] { return (std::lround(yaw() - rest) + 360) % 360; };
  ASSERT_TRUE(tap(QStringLiteral("tuesday")));
  EXPECT_EQ(turned(), 45);
  EXPECT_EQ(pippa.parameter("wash"), 1);
  step(1);
  ASSERT_TRUE(tap(QStringLiteral("tuesday")));
  EXPECT_EQ(turned(), 90);
  step(1.05);  // 2 s
  EXPECT_TRUE(shown("Bolhas"));
  EXPECT_TRUE(shown("sujo"));
  step(3);  // 5 s
  EXPECT_TRUE(shown("limpo"));
  EXPECT_FALSE(shown("sujo"));
  EXPECT_FALSE(shown("Bolhas"));
  step(3);  // 8 s: the first chain ends
  EXPECT_EQ(turned(), 45);
  EXPECT_EQ(pippa.parameter("wash"), 0);
  EXPECT_TRUE(shown("sujo"));
  EXPECT_FALSE(shown("limpo"));
  step(1);  // 9 s: and the second
  EXPECT_EQ(turned(), 0);
  EXPECT_FALSE(shown("R2"));
}

TEST_F(ArSceneTest, TheKickPushesTheBallAlongMinusZ) {
  Node ball = object(QStringLiteral("Ball"));
  run(500);  // the physics world is under way
  const QVector3D start = ball.position3D();
  ASSERT_TRUE(tap(QStringLiteral("monday")));
  run(15000, [&] { return ball.position3D().z() < start.z() - 40; });
  EXPECT_TRUE(log.contains(QStringLiteral("CHUTA!!!!!!!!!!!!!!!")));
  EXPECT_GE(log.count(QStringLiteral("Colisões!")), 1);
  const QVector3D moved = ball.position3D() - start;
  EXPECT_LT(moved.z(), -40);
  EXPECT_LT(std::abs(moved.x()), std::abs(moved.z()) / 3);
}

TEST_F(ArSceneTest, ThePiecesStandOnTheirCells) {
  secondPage();
  const std::pair<const char*, int> pieces[] = {
      {"white_Queen_D1", 3}, {"black_Queen_D8", 59}, {"white_King_E1", 4}, {"black_King_E8", 60},
      {"white_Rook_A1", 0},  {"black_Pawn_H7", 55}};
  for (const auto& [name, cell] : pieces) {
    const Node piece = object(QString::fromLatin1(name));
    ASSERT_TRUE(piece) << name;
    const QVector3D at = piece.position3D(), centre = ChessUiEngine::ToWorldPoint(cell);
    EXPECT_FLOAT_EQ(at.x(), centre.x()) << name;
    EXPECT_FLOAT_EQ(at.z(), centre.z()) << name;
  }
  int copies = 0;
  for (int i = 0; i < object(QStringLiteral("pieces")).childCount(); ++i) copies += object(QStringLiteral("pieces")).child(i).valid();
  EXPECT_EQ(copies, 32);
}

TEST_F(ArSceneTest, RaysFindTheirCellsWithin100Units) {
  secondPage();
  ChessUiEngine* engine = chess();
  ASSERT_TRUE(engine);
  struct Case {
    const char* name;
    QVector3D origin, direction;
    int cell;
  };
  const Case cases[] = {
      {"down through (13, 0, -13)", {13, 40, -13}, {0, -1, 0}, 0},
      {"onto the empty D4", {2, 40, -2}, {0, -1, 0}, 27},
      {"from the camera's side onto E5", {30, 20, 2}, QVector3D(-2, 0, 2) - QVector3D(30, 20, 2), 36},
      {"up into the sky", {2, 40, -2}, {0, 1, 0}, -1},
      {"down from too high", {2, 120, -2}, {0, -1, 0}, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(engine->RaycastCell(c.origin, c.direction), c.cell) << c.name;
}

TEST_F(ArSceneTest, ATapOnTheBoardLightsTheCellAndNamesIt) {
  secondPage();
  const SceneView view = viewOf("view_week2");
  synthetic_input::click(*window, onWindow(view, ChessUiEngine::ToWorldPoint(27) - QVector3D(0, 1, 0)));
  frame();
  EXPECT_TRUE(shown("cell_highlight"));
  EXPECT_TRUE(shown("cell_name"));
  EXPECT_EQ(object(QStringLiteral("cell_name")).text(), QStringLiteral("D4"));
  const QVector3D lit = object(QStringLiteral("cell_highlight")).position3D();
  EXPECT_FLOAT_EQ(lit.x(), 2);
  EXPECT_FLOAT_EQ(lit.z(), -2);
}

TEST_F(ArSceneTest, ACellsNameStandsBesideItsPieceNotOverIt) {
  secondPage();
  const SceneView view = viewOf("view_week2");
  const Node queen = object(QStringLiteral("white_Queen_D1"));
  ASSERT_TRUE(tap(QStringLiteral("white_Queen_D1")));
  frame();
  ASSERT_TRUE(shown("cell_name"));
  EXPECT_EQ(object(QStringLiteral("cell_name")).text(), QStringLiteral("D1"));
  auto* label = qobject_cast<QQuickItem*>(object(QStringLiteral("cell_name")).object());
  ASSERT_TRUE(label);
  const QRectF drawn = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
  // From the piece's foot to its crown, and the pawn behind it.
  for (const float y : {0.0f, 3.5f, 7.0f})
    EXPECT_FALSE(drawn.contains(onWindow(view, queen.position3D() + QVector3D(0, y, 0)))) << "at height " << y;
  EXPECT_FALSE(drawn.contains(onWindow(view, object(QStringLiteral("white_Pawn_D2")).position3D() + QVector3D(0, 2, 0))));
  // Close by: under it, no farther than two cells.
  const QPointF foot = onWindow(view, queen.position3D());
  EXPECT_GT(drawn.top(), foot.y() - 1);
  EXPECT_LT(std::abs(drawn.center().x() - foot.x()), drawn.width() / 2);
  EXPECT_LT(drawn.top() - foot.y(), 2 * (onWindow(view, queen.position3D() + QVector3D(4, 0, 0)).y() - foot.y()));
}

TEST_F(ArSceneTest, PippaPlaysChessOnTheSecondPageWhileFridayRuns) {
  secondPage();
  const Node pippa = object(QStringLiteral("pippa_chess"));
  ASSERT_TRUE(pippa);
  EXPECT_TRUE(pippa.shown());
  EXPECT_EQ(pippa.object()->property("chess").toInt(), 0);
  ASSERT_TRUE(tap(QStringLiteral("friday")));
  frame();
  EXPECT_EQ(pippa.object()->property("chess").toInt(), 1);
  step(5.1);
  EXPECT_EQ(pippa.object()->property("chess").toInt(), 0);
}

TEST_F(ArSceneTest, ADraggedPieceLandsOnTheCentreOfTheCellUnderIt) {
  secondPage();
  const SceneView view = viewOf("view_week2");
  Node knight = object(QStringLiteral("white_Knight_G1"));
  const QVector3D home = knight.position3D();
  // Grab the knight by its head and drag it till the finger is over F3, a
  // little off the centre (the pawn on F2 stands in the camera's way there).
  const QPointF grab = onWindow(view, home + QVector3D(0, 4, 0));
  const QVector3D target = ChessUiEngine::ToWorldPoint(21) + QVector3D(-0.9f, -1, 1.1f);
  pressAt(grab);
  moveTo((grab + onWindow(view, target)) / 2);
  moveTo(onWindow(view, target));
  releaseAt(onWindow(view, target));
  frame();
  const QVector3D landed = knight.position3D(), f3 = ChessUiEngine::ToWorldPoint(21);
  EXPECT_FLOAT_EQ(landed.x(), f3.x());
  EXPECT_FLOAT_EQ(landed.z(), f3.z());
  EXPECT_FLOAT_EQ(landed.y(), home.y());
  EXPECT_EQ(object(QStringLiteral("cell_name")).text(), QStringLiteral("F3"));

  // Let go beside the board: back to where it was picked up.
  const QPointF again = onWindow(view, landed + QVector3D(0, 4, 0));
  pressAt(again);
  moveTo(onWindow(view, QVector3D(0, 0, 40)));
  releaseAt(onWindow(view, QVector3D(0, 0, 40)));
  frame();
  EXPECT_EQ(knight.position3D(), landed);

  // A press on the board grabs nothing: the board stays.
  const Node board = object(QStringLiteral("board"));
  const QVector3D boardAt = board.position3D();
  pressAt(onWindow(view, ChessUiEngine::ToWorldPoint(35) - QVector3D(0, 1, 0)));
  moveTo(onWindow(view, QVector3D(0, 0, 30)));
  releaseAt(onWindow(view, QVector3D(0, 0, 30)));
  EXPECT_EQ(board.position3D(), boardAt);
}

TEST_F(ArSceneTest, ADroppedPieceLandsOnTheCellUnderTheFingerOrGoesBackWhenItIsTaken) {
  secondPage();
  Node knight = object(QStringLiteral("white_Knight_G1"));
  const QVector3D home = knight.position3D();
  struct Case {
    const char* name;
    int cell;     // under the finger, a little off its centre
    int landsOn;  // -1: back where it was picked up
  };
  const Case cases[] = {
      {"onto its own pawn on E2", 12, -1},
      {"onto the black pawn on D7, over the pieces between", 51, -1},
      {"onto the white queen on D1", 3, -1},
      {"onto the free H3, the pawn on H2 in the camera's way", 23, 23},
  };
  for (const Case& c : cases) {
    const QVector3D before = knight.position3D();
    drop(knight, ChessUiEngine::ToWorldPoint(c.cell) + QVector3D(0.8f, -1, -0.7f));
    const QVector3D after = knight.position3D();
    if (c.landsOn < 0) {
      EXPECT_EQ(after, before) << c.name;
      continue;
    }
    const QVector3D centre = ChessUiEngine::ToWorldPoint(c.landsOn);
    EXPECT_FLOAT_EQ(after.x(), centre.x()) << c.name;
    EXPECT_FLOAT_EQ(after.z(), centre.z()) << c.name;
    EXPECT_FLOAT_EQ(after.y(), home.y()) << c.name;
    EXPECT_EQ(object(QStringLiteral("cell_name")).text(), ChessUiEngine::GetCellString(c.landsOn)) << c.name;
  }
  // No two pieces share a cell.
  const Node pieces = object(QStringLiteral("pieces"));
  QSet<int> taken;
  for (int i = 0; i < pieces.childCount(); ++i) {
    const QVector3D at = pieces.child(i).position3D();
    const int cell = ar::chess::cellAt({at.x(), at.y(), at.z()});
    EXPECT_FALSE(taken.contains(cell)) << pieces.child(i).name().toStdString();
    taken.insert(cell);
  }
}

}  // namespace
}  // namespace facets::testing
