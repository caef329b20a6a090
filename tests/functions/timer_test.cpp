#include <gtest/gtest.h>

#include <QFile>
#include <atomic>
#include <cstdlib>
#include <new>

#include "core/booking.h"
#include "core/functions_class.h"
#include "core/profile_store.h"
#include "core/pure/data_model.h"
#include "support/app_fixture.h"

// Counts the allocations made while `counting` is on.
namespace {
std::atomic<bool> counting{false};
std::atomic<int> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting) ++allocations;
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace facets::testing {
namespace {

// The screen services object wants the app's services; no screen is needed.
class ActivityTimer : public AppFixture {};

// The timer reads frames of exactly 0.5 s, which 32-bit floats add exactly.
int readingAfter(int halfSeconds) {
  FunctionsClass f;
  f.ChangeTimer();
  for (int n = 0; n < halfSeconds; ++n) f.afterUpdate(0.5f);
  return f.MeuTimer;
}

TEST_F(ActivityTimer, WholeSecondsRoundHalfToEven) {
  EXPECT_EQ(readingAfter(5), 2);  // 2.5 s
  EXPECT_EQ(readingAfter(7), 4);  // 3.5 s
  EXPECT_EQ(readingAfter(3), 2);  // 1.5 s
  EXPECT_EQ(readingAfter(1), 0);  // 0.5 s: a visit that books nothing
  FunctionsClass f;
  f.ChangeTimer();
  f.afterUpdate(40.4f);
  EXPECT_EQ(f.MeuTimer, 40);
}

TEST_F(ActivityTimer, AToggleStopsOrRestartsFromZero) {
  FunctionsClass f;
  f.afterUpdate(1.0f);  // stopped: nothing counts
  EXPECT_EQ(f.myTimer, 0.0f);
  f.ChangeTimer();
  f.afterUpdate(2.0f);
  f.afterUpdate(1.0f);
  EXPECT_EQ(f.MeuTimer, 3);
  f.ChangeTimer();  // stop: the reading stays
  f.afterUpdate(5.0f);
  EXPECT_FLOAT_EQ(f.myTimer, 3.0f);
  EXPECT_EQ(f.MeuTimer, 3);
  // Two toggles in one frame: stop, then start again from zero, while the
  // reading shows the earlier value until the next frame.
  f.ChangeTimer();
  f.afterUpdate(1.0f);
  f.ChangeTimer();
  f.ChangeTimer();
  EXPECT_TRUE(f.StartCount);
  EXPECT_EQ(f.myTimer, 0.0f);
  EXPECT_EQ(f.MeuTimer, 1);
  f.afterUpdate(0.25f);
  EXPECT_EQ(f.MeuTimer, 0);
}

TEST_F(ActivityTimer, TheStepAllocatesNothing) {
  FunctionsClass f;
  f.ChangeTimer();
  allocations = 0;
  counting = true;
  for (int n = 0; n < 1000; ++n) f.afterUpdate(1.0f / 60);
  counting = false;
  EXPECT_EQ(allocations, 0);
}

class BookingRuleTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    appState().email = "ana@example.com";
    open(QStringLiteral("settings"));
    f = stage->current()->component<FunctionsClass>();
    ASSERT_TRUE(f);
  }
  PlayerData stored() {
    PlayerData record;
    EXPECT_EQ(profile_store::read(path(QStringLiteral("userinfo_ana@example.com.dat")), record),
              profile_store::ReadResult::Ok);
    return record;
  }
  FunctionsClass* f = nullptr;
};

TEST_F(BookingRuleTest, AddRuleBooksStopsTheTimerSavesAndLeaves) {
  f->ChangeTimer();
  f->afterUpdate(40.4f);
  booking::addRule(*f, &appState().ar_tempoA, appState().ar_feitas, QStringLiteral("menu"));
  EXPECT_EQ(appState().ar_tempoA, 40);
  EXPECT_EQ(appState().ar_feitas, 1);
  EXPECT_FALSE(f->StartCount);
  EXPECT_EQ(stored().ar_tempoA, 40);
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
}

// A lesson part books only when won: in the background its time stays on
// the running timer, and the profile is written as it is.
TEST_F(BookingRuleTest, InTheBackgroundAScreenWithoutACounterKeepsItsTimeAndSavesTheProfile) {
  f->ChangeTimer();
  f->afterUpdate(9.0f);
  const DataModel before = appState();
  stage->toBackground();
  EXPECT_TRUE(f->StartCount);
  EXPECT_EQ(f->MeuTimer, 9);
  EXPECT_EQ(appState().ww_tempoA, before.ww_tempoA);
  EXPECT_EQ(appState().mv_tempo, before.mv_tempo);
  EXPECT_EQ(stored().email, std::optional<std::string>("ana@example.com"));
  EXPECT_EQ(screen(), QStringLiteral("settings"));
}

TEST_F(BookingRuleTest, AddRuleWithoutACounterStillStopsSavesAndLeaves) {
  f->ChangeTimer();
  f->afterUpdate(9.0f);
  const DataModel before = appState();
  booking::addRule(*f, nullptr, appState().mv_feitas, QStringLiteral("menu"));
  EXPECT_EQ(appState().mv_feitas, before.mv_feitas);
  EXPECT_EQ(appState().mv_tempo, before.mv_tempo);
  EXPECT_FALSE(f->StartCount);
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
}

TEST_F(BookingRuleTest, ReplaceRuleKeepsTheLastWinAndStaysOnTheScreen) {
  f->ChangeTimer();
  f->afterUpdate(12.0f);
  booking::replaceRule(*f, appState().ww_tempoA, appState().ww_selo1);
  EXPECT_EQ(appState().ww_tempoA, 12);
  EXPECT_TRUE(appState().ww_selo1);
  EXPECT_EQ(appState().ww_feitas, 1);
  EXPECT_FALSE(f->StartCount);
  // A second win, timer kept running (the carousel part).
  f->ChangeTimer();
  f->afterUpdate(5.0f);
  booking::replaceRule(*f, appState().ww_tempoA, appState().ww_selo1, false);
  EXPECT_EQ(appState().ww_tempoA, 5);
  EXPECT_EQ(appState().ww_feitas, 1);
  EXPECT_TRUE(f->StartCount);
  EXPECT_EQ(stored().ww_tempoA, 5);
  frame();
  EXPECT_EQ(screen(), QStringLiteral("settings"));
}

}  // namespace
}  // namespace facets::testing
