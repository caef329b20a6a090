#include "window/lesson_fixture.h"

namespace facets::testing {
namespace {

class DragAndDrop : public LessonFixture {
 protected:
  void SetUp() override {
    LessonFixture::SetUp();
    openLesson();
    lesson()->SkipVideo();
    ASSERT_TRUE(tap(QStringLiteral("clickLabel4")));
    frame();
  }
  QPointF at(const char* name) const { return object(QLatin1String(name)).position(); }
  std::array<std::string, 3> entries() const { return {lesson()->slot1_obj, lesson()->slot2_obj, lesson()->slot3_obj}; }
};

TEST_F(DragAndDrop, RealDragsFillTheSlotsAndSendTheOccupantHome) {
  ASSERT_TRUE(drag(QStringLiteral("btn_001"), at("slot1") + QPointF(30, 20)));
  EXPECT_EQ(at("btn_001"), at("slot1")) << "snapped onto the slot";
  EXPECT_TRUE(log.contains(QStringLiteral("TARGETS: btn_001 ,  , ")));
  ASSERT_TRUE(drag(QStringLiteral("btn_002"), at("slot2")));
  // The object in slot 1 onto the occupied slot 2.
  ASSERT_TRUE(drag(QStringLiteral("btn_001"), at("slot2")));
  EXPECT_EQ(entries(), (std::array<std::string, 3>{"", "btn_001", ""}));
  EXPECT_EQ(at("btn_002"), lesson()->st_btn[1]) << "the occupant went home";
  EXPECT_EQ(at("btn_001"), at("slot2"));
  // Onto the slot it already lies on: it stays.
  ASSERT_TRUE(drag(QStringLiteral("btn_001"), at("slot2") + QPointF(0, 40)));
  EXPECT_EQ(entries(), (std::array<std::string, 3>{"", "btn_001", ""}));
  EXPECT_EQ(at("btn_001"), at("slot2"));
}

TEST_F(DragAndDrop, OffEverySlotTheObjectGoesHome) {
  ASSERT_TRUE(drag(QStringLiteral("btn_003"), at("slot3")));
  const QPointF away = at("slot3") + QPointF(0, 300);
  ASSERT_TRUE(drag(QStringLiteral("btn_003"), away));
  EXPECT_TRUE(log.contains(QStringLiteral("tirei o 3")));
  EXPECT_EQ(lesson()->slot3_obj, "");
  EXPECT_EQ(at("btn_003"), lesson()->st_btn[2]);
  log.lines.clear();
  ASSERT_TRUE(drag(QStringLiteral("btn_004"), away));
  EXPECT_EQ(log.lines.filter(QStringLiteral("tirei")).size(), 0);
  EXPECT_TRUE(log.contains(QStringLiteral("TARGETS:  ,  , ")));
  EXPECT_EQ(at("btn_004"), lesson()->st_btn[3]);
}

TEST_F(DragAndDrop, WithinReachOfTwoSlotsTheFirstWins) {
  // Slots 1 and 2 lie more than 180 apart: move slot 2 next to slot 1.
  Node slot2 = object(QStringLiteral("slot2"));
  slot2.setPosition(at("slot1") + QPointF(100, 0));
  ASSERT_TRUE(drag(QStringLiteral("btn_005"), at("slot1") + QPointF(60, 0)));
  EXPECT_EQ(lesson()->slot1_obj, "btn_005") << "nearer slot 2, but slot 1 comes first";
  EXPECT_EQ(lesson()->slot2_obj, "");
}

TEST_F(DragAndDrop, ATapIsNoDrag) {
  log.lines.clear();
  ASSERT_TRUE(tap(QStringLiteral("btn_006")));
  EXPECT_EQ(log.lines.filter(QStringLiteral("TARGETS")).size(), 0);
}

}  // namespace
}  // namespace facets::testing
