/*
 * Drags word tiles in the lesson's fourth part and checks where they land, what the three slot
 * entries hold and what the child sees and hears. SetUp() opens that part, so a test starts with
 * empty slots. After a drag the tests compare the tile's position with its slot or with its start
 * position in st_btn, and the lesson's entries with the expected names. Drops within one test
 * build on each other, so their order matters.
 */
#include "core/cues.h"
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
  // Looks the object up on each call, so the answer includes a snap or a return home that has just
  // happened.
  QPointF at(const char* name) const { return object(QLatin1String(name)).position(); }
  // In slot order; an empty string means an empty slot.
  std::array<std::string, 3> entries() const { return {lesson()->slot1_obj, lesson()->slot2_obj, lesson()->slot3_obj}; }
};

TEST_F(DragAndDrop, RealDragsFillTheSlotsAndSendTheOccupantHome) {
  // Let go 30 and 20 away from the slot's own point, so the equal positions below show a snap and
  // not just an exact drop.
  ASSERT_TRUE(drag(QStringLiteral("btn_001"), at("slot1") + QPointF(30, 20)));
  EXPECT_EQ(at("btn_001"), at("slot1")) << "snapped onto the slot";
  EXPECT_TRUE(log.contains(QStringLiteral("TARGETS: btn_001 ,  , ")));
  ASSERT_TRUE(drag(QStringLiteral("btn_002"), at("slot2")));
  // The object in slot 1 onto the occupied slot 2.
  ASSERT_TRUE(drag(QStringLiteral("btn_001"), at("slot2")));
  // btn_001 gives up entry 1 and replaces btn_002 in entry 2, so no word is held by two slots.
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
  // The drag off slot 3 logged a tirei line of its own, which would upset the count of zero below.
  log.lines.clear();
  // btn_004 never lay in a slot, so nothing is taken out, yet the drop is still handled and logs
  // three empty entries.
  ASSERT_TRUE(drag(QStringLiteral("btn_004"), away));
  EXPECT_EQ(log.lines.filter(QStringLiteral("tirei")).size(), 0);
  EXPECT_TRUE(log.contains(QStringLiteral("TARGETS:  ,  , ")));
  EXPECT_EQ(at("btn_004"), lesson()->st_btn[3]);
}

TEST_F(DragAndDrop, WithinReachOfTwoSlotsTheFirstWins) {
  // Slots 1 and 2 lie more than 180 apart: move slot 2 next to slot 1.
  Node slot2 = object(QStringLiteral("slot2"));
  slot2.setPosition(at("slot1") + QPointF(100, 0));
  // The drop is 60 from slot 1 and 100 - 60 = 40 from slot 2, so picking the nearest slot would
  // fail here.
  ASSERT_TRUE(drag(QStringLiteral("btn_005"), at("slot1") + QPointF(60, 0)));
  EXPECT_EQ(lesson()->slot1_obj, "btn_005") << "nearer slot 2, but slot 1 comes first";
  EXPECT_EQ(lesson()->slot2_obj, "");
}

TEST_F(DragAndDrop, EachDropSaysAtOnceWhetherTheWordFitsAndThePanelCountsThem) {
  // One row per drop, played in order on the same slots. The count is of fitting words, not of
  // filled slots: btn_002 fills slot 1 and the panel still says 0 of 3.
  struct Drop {
    const char* word;
    const char* slot;
    bool fits;
    const char* count;
    cues::Cue sound;
  };
  // read fits the book, draw the paints, play the ball.
  const Drop drops[] = {
      {"btn_002", "slot1", false, "0 of 3", cues::Cue::Wrong},
      {"btn_001", "slot1", true, "1 of 3", cues::Cue::Right},  // sends sing home
      {"btn_005", "slot2", false, "1 of 3", cues::Cue::Wrong},
      {"btn_003", "slot2", true, "2 of 3", cues::Cue::Right},
      {"btn_005", "slot3", true, "3 of 3", cues::Cue::Stamp},  // from home: all three fit
  };
  for (const Drop& d : drops) {
    // Read before the drop because the total stays with the tile: btn_005 shakes on slot 2 and
    // must not shake again on slot 3.
    const int shakes = object(QLatin1String(d.word)).property("shakes").toInt();
    // Emptied for each drop so that exactly one sound can be required: the last drop plays Stamp
    // in place of Right, not after it.
    speaker.played.clear();
    ASSERT_TRUE(drag(QLatin1String(d.word), at(d.slot)));
    const Node tile = object(QLatin1String(d.word));
    EXPECT_EQ(tile.property("fits").toBool(), d.fits) << d.word << " on " << d.slot;
    EXPECT_EQ(tile.property("shakes").toInt(), shakes + (d.fits ? 0 : 1)) << d.word;
    EXPECT_EQ(object(QStringLiteral("drop_count")).property("text").toString(), QLatin1String(d.count)) << d.word;
    ASSERT_EQ(speaker.played.size(), 1u) << d.word;
    EXPECT_EQ(speaker.played[0], cues::clipOf(d.sound)) << d.word;
  }
  EXPECT_FALSE(object(QStringLiteral("btn_002")).property("fits").toBool()) << "sent home, it no longer fits";
  EXPECT_TRUE(object(QStringLiteral("all_fit")).shown());
  // The rule stays: a word taken off its slot empties it, and the cheer goes.
  ASSERT_TRUE(drag(QStringLiteral("btn_003"), at("slot2") + QPointF(0, 300)));
  EXPECT_EQ(lesson()->slot2_obj, "");
  EXPECT_FALSE(object(QStringLiteral("btn_003")).property("fits").toBool());
  EXPECT_EQ(object(QStringLiteral("drop_count")).property("text").toString(), QStringLiteral("2 of 3"));
  EXPECT_FALSE(object(QStringLiteral("all_fit")).shown());
  EXPECT_FALSE(appState().ww_selo4) << "the slots award nothing";
}

TEST_F(DragAndDrop, ATapIsNoDrag) {
  log.lines.clear();
  ASSERT_TRUE(tap(QStringLiteral("btn_006")));
  EXPECT_EQ(log.lines.filter(QStringLiteral("TARGETS")).size(), 0);
}

}  // namespace
}  // namespace facets::testing
