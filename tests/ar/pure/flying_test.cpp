#include "ar/pure/flying.h"

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

namespace facets::ar {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A uniform source that answers from a list and records what it was asked.
struct Scripted {
  std::deque<int> answers;
  std::vector<std::pair<int, int>> asked;
  Flying::Uniform source() {
    return [this](int low, int high) {
      asked.emplace_back(low, high);
      const int a = answers.front();
      answers.pop_front();
      return a;
    };
  }
};

// One object resting at x = 0 with a given speed and direction.
Flying oneObject(int speed, int dir, std::vector<Vec3>& positions) {
  positions = {Vec3{0, 30, 0}};
  Scripted s{{speed, dir}, {}};
  Flying f;
  f.setup(positions, s.source());
  return f;
}

TEST(Flying, SetupDrawsASpeedAndADirectionPerObjectInOrder) {
  const std::vector<Vec3> at = {{-100, 10, 5}, {40, -20, 0}, {300, 0, -7}};
  Scripted s{{19, 2, 1, 1, 7, 2}, {}};
  Flying f;
  f.setup(at, s.source());
  const std::vector<std::pair<int, int>> asked = {{1, 19}, {1, 2}, {1, 19}, {1, 2}, {1, 19}, {1, 2}};
  EXPECT_EQ(s.asked, asked);
  EXPECT_EQ(f.pos, at);
  EXPECT_EQ(f.speed, (std::vector<int>{19, 1, 7}));
  EXPECT_EQ(f.dir, (std::vector<int>{2, 1, 2}));
  EXPECT_EQ(f.sinal, (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(f.alterei, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(f.timer, 0);
}

TEST(Flying, FastObjectTurnsPastItsBoundAndChangesSpeedAtSeconds8And15) {
  std::vector<Vec3> p;
  Flying f = oneObject(19, 1, p);
  // Right by 19 a frame: 266 is the first x past 250, so the next step turns.
  std::vector<double> xs;
  for (int n = 0; n < 16; ++n) {
    f.step(kFrame, p);
    xs.push_back(p[0].x);
    EXPECT_EQ(p[0].y, 30);
    EXPECT_EQ(p[0].z, 0);
  }
  for (int n = 0; n < 14; ++n) EXPECT_EQ(xs[std::size_t(n)], 19.0 * (n + 1)) << n;
  EXPECT_EQ(xs[14], 247);
  EXPECT_EQ(xs[15], 228);
  EXPECT_EQ(f.sinal[0], -1);

  // Second by second: 19 until second 8, then 4, then 16 from second 15.
  std::vector<int> speedAt(60, -1);
  while (f.timer < 59.4) {
    f.step(kFrame, p);
    speedAt[std::size_t(f.seconds)] = f.speed[0];
    ASSERT_LE(p[0].x, 250 + 19);
    ASSERT_GE(p[0].x, -250 - 19);
  }
  for (int s = 1; s < 8; ++s) EXPECT_EQ(speedAt[std::size_t(s)], 19) << s;
  for (int s = 8; s < 15; ++s) EXPECT_EQ(speedAt[std::size_t(s)], 4) << s;
  for (int s = 15; s < 60; ++s) EXPECT_EQ(speedAt[std::size_t(s)], 16) << s;
}

TEST(Flying, DirectionTwoMovesTheOtherWay) {
  std::vector<Vec3> p;
  Flying f = oneObject(5, 2, p);
  f.step(kFrame, p);
  f.step(kFrame, p);
  EXPECT_EQ(p[0].x, -10);
}

TEST(Flying, AfterAMinuteEverySpeedIsTheLargestMultipleOf4NotAboveItsStart) {
  for (int start = 1; start <= 19; ++start) {
    std::vector<Vec3> p;
    Flying f = oneObject(start, 1, p);
    for (int n = 0; n < 61 * 60; ++n) f.step(kFrame, p);
    const int settled = start < 4 ? 4 : start / 4 * 4;
    EXPECT_EQ(f.speed[0], settled) << "start " << start;
    for (int n = 0; n < 60 * 60; ++n) f.step(kFrame, p);  // and it stays
    EXPECT_EQ(f.speed[0], settled) << "start " << start;
  }
}

TEST(Flying, SecondsRoundHalvesToEvenAndEachChangeAppliesOncePerSecond) {
  std::vector<Vec3> p;
  Flying f = oneObject(19, 1, p);
  struct Frame {
    double dt;
    int seconds, speed;
  };
  const Frame frames[] = {
      {7.5, 8, 4},   // 7.5 is second 8
      {1.0, 8, 4},   // 8.5 still 8: the change is not applied twice
      {0.5, 9, 4},   // 9: ready for the next change
      {5.5, 14, 4},  // 14.5 is second 14
      {1.0, 16, 4},  // 15.5 is 16: second 15 passed unseen, no speed-up
      {0.5, 16, 4},
      {44.0, 0, 4},  // 60.0: second 0 of the next minute
      {14.6, 15, 16},
  };
  for (const Frame& fr : frames) {
    f.step(fr.dt, p);
    EXPECT_EQ(f.seconds, fr.seconds) << "timer " << f.timer;
    EXPECT_EQ(f.speed[0], fr.speed) << "timer " << f.timer;
  }
}

TEST(Flying, TravelFollowsTheFrameRate) {
  std::vector<Vec3> a, b;
  Flying fast = oneObject(3, 1, a), slow = oneObject(3, 1, b);
  for (int n = 0; n < 60; ++n) fast.step(1.0 / 60, a);
  for (int n = 0; n < 30; ++n) slow.step(1.0 / 30, b);
  EXPECT_EQ(a[0].x, 180);
  EXPECT_EQ(b[0].x, 90);
}

}  // namespace
}  // namespace facets::ar
