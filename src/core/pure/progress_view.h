#pragma once
// What the "My progress" view shows of a student's profile: the lesson's
// stamps, the vocabulary cards opened with their stars, the 3D activities
// done and the minutes of each activity.
#include <array>
#include <vector>

#include "core/pure/data_model.h"

namespace facets::progress_view {

// Stars of a card by the seconds spent on it: 0 unopened, 1 under a
// minute, 2 under three minutes, 3 from three minutes on.
int starsFor(std::int32_t seconds);

struct CardStars {
  int card = 0;  // index into the content's cards, from 0
  int stars = 0;
};

struct Summary {
  std::array<bool, 4> stamps{};  // parts A-D of the lesson
  std::vector<CardStars> cards;  // the cards opened, in card order
  int arDone = 0;                // 3D activities done, of arTotal
  int arTotal = 2;
  // Whole minutes, rounded down, of the vocabulary, the lesson and 3D.
  int vocabularyMinutes = 0, lessonMinutes = 0, arMinutes = 0;
};

Summary summarize(const DataModel& m);

}  // namespace facets::progress_view
