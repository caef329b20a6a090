#include "window/pure/drop_rule.h"

#include <gtest/gtest.h>

namespace facets::drop {
namespace {

const std::array<Vec3, 3> kSlots = {Vec3{100, 100, 0}, Vec3{200, 100, 0}, Vec3{300, 100, 0}};

TEST(DropRule, ReachIsStrictAndTheFirstSlotWins) {
  struct Case {
    Vec3 at;
    int slot;
  };
  for (const Case& c : {Case{{100, 190, 0}, 0},    // exactly 90 from slot 1
                        Case{{100, 189.9, 0}, 1},  // just inside
                        Case{{160, 100, 0}, 1},    // nearer slot 2, within both: slot 1
                        Case{{240, 100, 0}, 2},    // only slot 2
                        Case{{300, 100, 89}, 3},   // depth counts
                        Case{{300, 100, 90}, 0}}) {
    Slots s;
    EXPECT_EQ(apply(s, "btn_001", c.at, kSlots).slot, c.slot) << c.at.x << "," << c.at.y << "," << c.at.z;
  }
}

TEST(DropRule, OccupantGoesHomeAndTheDraggedNameLeavesItsOldSlot) {
  // The object in slot 1 dropped on an occupied slot 2.
  Slots s = {"btn_001", "btn_002", ""};
  Outcome o = apply(s, "btn_001", kSlots[1], kSlots);
  EXPECT_EQ(o.slot, 2);
  EXPECT_EQ(o.homed, "btn_002");
  EXPECT_EQ(s, (Slots{"", "btn_001", ""}));

  // Onto its own slot: homed as the occupant, placed back, entries unchanged.
  o = apply(s, "btn_001", kSlots[1], kSlots);
  EXPECT_EQ(o.homed, "btn_001");
  EXPECT_EQ(s, (Slots{"", "btn_001", ""}));

  // After slot 3 the search runs 2 then 1; only one other entry is cleared.
  s = {"btn_004", "btn_004", "btn_005"};
  o = apply(s, "btn_004", kSlots[2], kSlots);
  EXPECT_EQ(o.homed, "btn_005");
  EXPECT_EQ(s, (Slots{"btn_004", "", "btn_004"}));

  // A name outside the six moves nothing home.
  s = {"stone", "", ""};
  EXPECT_EQ(apply(s, "btn_003", kSlots[0], kSlots).homed, std::nullopt);
}

TEST(DropRule, OffEverySlotClearsTheFirstEntryOfTheName) {
  Slots s = {"", "btn_002", "btn_006"};
  Outcome o = apply(s, "btn_006", {600, 600, 0}, kSlots);
  EXPECT_EQ(o.slot, 0);
  EXPECT_EQ(o.cleared, 3);
  EXPECT_EQ(s, (Slots{"", "btn_002", ""}));
  o = apply(s, "btn_001", {600, 600, 0}, kSlots);
  EXPECT_EQ(o.cleared, 0) << "an object in no slot only goes home";
  EXPECT_EQ(targetsLine(s), "TARGETS:  , btn_002 , ");
}

TEST(DropRule, StartPositionsByName) {
  EXPECT_EQ(startIndexOf("btn_001"), 1);
  EXPECT_EQ(startIndexOf("btn_006"), 6);
  for (const char* other : {"", "btn_007", "btn_01", "btn_0011"}) EXPECT_EQ(startIndexOf(other), 0) << other;
}

}  // namespace
}  // namespace facets::drop
