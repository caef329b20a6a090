// Each student's history by day beside the latest row: the time an upload
// books from the counters it changed, one entry a day, the days kept, and
// the points the student's page and the list show from it.
#include <gmock/gmock.h>

#include <QDateTime>
#include <QTimeZone>
#include <chrono>
#include <functional>
#include <future>
#include <thread>

#include "progress_fields.h"
#include "report_fixture.h"

namespace facets::service::testing {
namespace {

using ::testing::HasSubstr;

// The one day gives both the upload's time, always noon UTC, and the day it is booked on, so a
// test steers the history purely by the days and order of its uploads.
struct Upload {
  std::string day;  // "yyyy-MM-dd"
  std::map<std::string, int> counters;
};

// Stores an upload of the given day through `store`, as the service's writer does.
void save(Store& store, const std::string& email, const Upload& u) {
  Progress p;
  p.uploadedAt = u.day + "T12:00:00Z";
  p.day = u.day;
  p.appId = "1";
  // With the text "NULL" in every upload of this helper, the email alone tells the students apart,
  // and findProgress needs the same pair to get the row back.
  p.matricula = "NULL";
  p.email = email;
  for (const std::string& v : counterValues(u.counters)) p.values.push_back(std::stoi(v));
  // The result comes through a callback and get() blocks until it has run. That keeps the
  // reference to `saved` valid, and it stores a test's uploads strictly one after another, which
  // matters because each one books its difference from the one before.
  std::promise<std::string> saved;
  store.saveProgress(std::move(p), [&](const std::string& error) { saved.set_value(error); });
  ASSERT_EQ(saved.get_future().get(), "");
}

// Counts in calendar days across month ends: 2024-01-10 plus 20 is 2024-01-30 and plus 31 is
// 2024-02-10. A negative count goes back.
std::string daysFrom(const std::string& day, int days) {
  return QDate::fromString(QString::fromStdString(day), Qt::ISODate).addDays(days).toString(Qt::ISODate).toStdString();
}

class ReportHistoryTest : public ReportTestBase {
 protected:
  // `settled`: true once the history is as expected; old days are dropped
  // off the writer's path, so it is read again until then (a few seconds).
  std::vector<HistoryDay> historyAfter(const std::vector<Upload>& uploads, const std::string& email = "h@escola.test",
                                       const std::function<bool(const std::vector<HistoryDay>&)>& settled = {}) {
    const auto store = openOwnStore();
    for (const Upload& u : uploads) save(*store, email, u);
    const auto row = store->findProgress("NULL", email);
    // A fatal assertion cannot be used in a function that returns a value, so a missing row is
    // only recorded here and the loop below reads an empty history instead of dereferencing it.
    EXPECT_TRUE(row);
    std::vector<HistoryDay> days;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Reads at least once. Without `settled` the first read is the answer; with it, a history that
    // never settles is returned as last read after ten seconds, so the caller's own expectation
    // fails and shows it.
    do {
      days = row ? store->history(row->id, "") : std::vector<HistoryDay>{};
      if (!settled || settled(days)) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    store->releaseThread();
    return days;
  }
};

MATCHER_P5(IsDay, day, seconds, stamps, cards, screens, "") {
  return arg.day == day && arg.seconds == seconds && arg.stamps == stamps && arg.cards == cards &&
         arg.screens == screens;
}

// Gives a failed comparison one readable line a day, such as "2024-03-04: 335 s, 1/1/1" for
// seconds, then stamps, cards and screens.
std::string describe(const std::vector<HistoryDay>& days) {
  std::string out;
  for (const HistoryDay& d : days)
    out += d.day + ": " + std::to_string(d.seconds) + " s, " + std::to_string(d.stamps) + "/" +
           std::to_string(d.cards) + "/" + std::to_string(d.screens) + "\n";
  return out;
}

TEST_F(ReportHistoryTest, EachUploadBooksTheTimeItsCountersAddAndADayIsOneEntry) {
  struct Expected {
    const char* day;
    // Needs 64 bits: one case below books 6000000000 seconds in a day.
    std::int64_t seconds;
    int stamps, cards, screens;
  };
  struct Case {
    const char* what;
    std::vector<Upload> uploads;
    std::vector<Expected> days;
  };
  // No case uploads on 2024-03-06, and the cases that use all three days expect three entries, so
  // a day without an upload gets no entry.
  const std::string d1 = "2024-03-04", d2 = "2024-03-05", d3 = "2024-03-07";
  // The first case books 95 + 40 + 200 = 335 s. Its one card and one screen come from the counters
  // with time, not from mv_feitas 6. In the second, ar_tempo_a grows by 30 and a new card adds 30,
  // which makes 60. In the last, mv_tempo_a grows by 147483647 while ar_tempo_a falls to 5 and
  // books all of it, so the day has 147483652.
  const std::vector<Case> cases = {
      {"a first upload books every time counter, and no other counter",
       {{d1, {{"ww_feitas", 1}, {"ww_total", 4}, {"ww_tempo_a", 95}, {"ar_feitas", 1}, {"ar_total", 2},
              {"ar_tempo_a", 40}, {"mv_feitas", 6}, {"mv_total", 28}, {"mv_tempo_c", 200}}}},
       {{"2024-03-04", 335, 1, 1, 1}}},
      {"AR screens and cards book their growth",
       {{d1, {{"ar_tempo_a", 40}, {"mv_tempo_a", 100}}},
        {d2, {{"ar_tempo_a", 70}, {"mv_tempo_a", 100}, {"mv_tempo_b", 30}}}},
       {{"2024-03-04", 140, 0, 1, 1}, {"2024-03-05", 60, 0, 2, 1}}},
      {"a counter that went down started again and books its whole value",
       {{d1, {{"mv_tempo_a", 100}, {"ar_tempo_b", 50}}}, {d2, {{"mv_tempo_a", 25}, {"ar_tempo_b", 50}}}},
       {{"2024-03-04", 150, 0, 1, 1}, {"2024-03-05", 25, 0, 1, 1}}},
      {"a lesson part books a changed time (its last win), lower too, and nothing when unchanged",
       {{d1, {{"ww_tempo_a", 95}}}, {d2, {{"ww_tempo_a", 95}, {"ww_tempo_b", 60}}}, {d3, {{"ww_tempo_a", 80}, {"ww_tempo_b", 60}}}},
       {{"2024-03-04", 95, 0, 0, 0}, {"2024-03-05", 60, 0, 0, 0}, {"2024-03-07", 80, 0, 0, 0}}},
      {"uploads of one day are one entry: their time summed, the counts of the last",
       {{d1, {{"ar_tempo_a", 10}, {"ww_feitas", 1}}},
        {d1, {{"ar_tempo_a", 25}, {"ww_feitas", 2}, {"mv_tempo_a", 5}}},
        {d2, {{"ar_tempo_a", 25}, {"ww_feitas", 2}, {"mv_tempo_a", 5}}}},
       {{"2024-03-04", 30, 2, 1, 1}, {"2024-03-05", 0, 2, 1, 1}}},
      {"a later day's upload starts from what the earlier days booked",
       {{d1, {{"mv_tempo_a", 10}}}, {d2, {{"mv_tempo_a", 20}}}, {d2, {{"mv_tempo_a", 45}}}, {d3, {{"mv_tempo_a", 50}}}},
       {{"2024-03-04", 10, 0, 1, 0}, {"2024-03-05", 35, 0, 1, 0}, {"2024-03-07", 5, 0, 1, 0}}},
      {"stamps are the parts won, at most four",
       {{d1, {{"ww_feitas", 7}}}},
       {{"2024-03-04", 0, 4, 0, 0}}},
      {"time beyond 32 bits is summed whole",
       {{d1, {{"mv_tempo_a", 2000000000}, {"mv_tempo_b", 2000000000}, {"ar_tempo_a", 2000000000}}},
        {d2, {{"mv_tempo_a", 2147483647}, {"mv_tempo_b", 2000000000}, {"ar_tempo_a", 5}}}},
       {{"2024-03-04", 6000000000, 0, 2, 1}, {"2024-03-05", 147483652, 0, 2, 1}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // IsDay's type depends on its arguments, so each matcher is wrapped in one common type to fit
    // a vector. ElementsAreArray then checks the number of days and their order, oldest first.
    std::vector<::testing::Matcher<HistoryDay>> expected;
    for (const Expected& e : c.days) expected.push_back(IsDay(e.day, e.seconds, e.stamps, e.cards, e.screens));
    // The cases share one database. A new email for each keeps one case's counters from being the
    // starting point of the next.
    const auto days = historyAfter(c.uploads, "case" + std::to_string(++n) + "@escola.test");
    EXPECT_THAT(days, ::testing::ElementsAreArray(expected)) << describe(days);
  }
}

TEST_F(ReportHistoryTest, DaysOlderThanTheSettingAreDropped) {
  start(kReportIni + "history_days=30\n");
  const std::string d0 = "2024-01-10";
  // The last upload is 31 days after the first and 11 after the second, so with a limit of 30 only
  // the first day goes. Age is counted between the days of uploads, not from today, or these past
  // dates would all be gone.
  const auto days = historyAfter({{d0, {{"mv_tempo_a", 10}}},
                                  {daysFrom(d0, 20), {{"mv_tempo_a", 20}}},
                                  {daysFrom(d0, 31), {{"mv_tempo_a", 30}}}},
                                 "h@escola.test", [](const auto& d) { return d.size() < 3; });
  // Both days still show 10 s, the growth from 10 to 20 and from 20 to 30: dropping the first day
  // does not make a later one book its whole counter again.
  EXPECT_THAT(days, ::testing::ElementsAre(IsDay("2024-01-30", 10, 0, 1, 0), IsDay("2024-02-10", 10, 0, 1, 0)))
      << describe(days);
  QString error;
  writeFile(iniPath(), "[tokens]\naccount=A\nemail_check=B\n[partner]\nmail_domain=x\n[report]\nhistory_days=0\n");
  EXPECT_FALSE(loadConfig(iniPath(), &error));
  EXPECT_THAT(error.toStdString(), HasSubstr("report/history_days"));
}

TEST_F(ReportHistoryTest, ADayChangeDropsEveryOldDayHoweverManyStudentsHadOne) {
  start(kReportIni + "history_days=30\n");
  const auto store = openOwnStore();
  const std::string d0 = "2024-01-10";
  // More old entries than one small delete takes.
  constexpr int kStudents = 4500;
  // One promise per upload lets all of them be handed over without waiting in between. The vector
  // has its full size from the start, so the references the callbacks hold stay valid.
  std::vector<std::promise<std::string>> saved(kStudents);
  for (int i = 0; i < kStudents; ++i) {
    Progress p;
    p.uploadedAt = d0 + "T12:00:00Z";
    p.day = d0;
    p.appId = "1";
    p.matricula = "NULL";
    p.email = "old" + std::to_string(i) + "@escola.test";
    for (const std::string& v : counterValues({{"mv_tempo_a", 10}})) p.values.push_back(std::stoi(v));
    // `i` is captured by value because the loop changes it before a callback may run.
    store->saveProgress(std::move(p), [&saved, i](const std::string& error) { saved[i].set_value(error); });
  }
  for (auto& s : saved) ASSERT_EQ(s.get_future().get(), "");
  save(*store, "kept@escola.test", {daysFrom(d0, 20), {{"mv_tempo_a", 20}}});
  // This upload makes the first day 31 days old. The one before it, on day 20, was still within
  // the limit, so it could not cause the drop.
  save(*store, "new@escola.test", {daysFrom(d0, 31), {{"mv_tempo_a", 30}}});

  const auto kept = store->findProgress("NULL", "kept@escola.test");
  ASSERT_TRUE(kept);
  // The rows are looked up once, ahead of the polling. Dropping a day removes the history entry
  // only, and the student's latest row must still be found.
  std::vector<std::int64_t> ids;
  for (int i = 0; i < kStudents; ++i) {
    const auto row = store->findProgress("NULL", "old" + std::to_string(i) + "@escola.test");
    ASSERT_TRUE(row);
    ids.push_back(row->id);
  }
  // Starts at no more than 4500, one entry a student, and reaches 0 only when the delete has gone
  // on past its first batch.
  const auto oldLeft = [&] {
    int left = 0;
    for (const std::int64_t id : ids) left += static_cast<int>(store->history(id, "").size());
    return left;
  };
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (oldLeft() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Counts again after the loop, because the loop also ends when its time is up.
  EXPECT_EQ(oldLeft(), 0);
  EXPECT_THAT(store->history(kept->id, ""), ::testing::ElementsAre(IsDay(daysFrom(d0, 20), 20, 0, 1, 0)));
  store->releaseThread();
}

TEST_F(ReportHistoryTest, ThreeUploadsOnThreeDaysAreThreePointsOnTheStudentsPageAndItsWeeks) {
  start(kReportIni + "time_zone=America/Sao_Paulo\n");
  enrol("lia", "Lia Mendes", "Kids 1", "SP0001", "5001");
  // Today has to be taken in the zone the service is set to. In the first hours of a UTC day it is
  // still the day before in São Paulo, and the week could be another one.
  const std::string today = QDateTime::currentDateTimeUtc()
                                .toTimeZone(QTimeZone("America/Sao_Paulo"))
                                .date()
                                .toString(Qt::ISODate)
                                .toStdString();
  // Steps of exactly seven days put the three uploads in three neighbouring weeks, whatever
  // weekday the test runs on.
  const std::string weekAgo = daysFrom(today, -7), twoWeeksAgo = daysFrom(today, -14);
  {
    const auto store = openOwnStore();
    // The counters are running totals, so the days book 120, then 180 + 60 = 240, then 30 + 30 =
    // 60 seconds. The rows carry no matricula of hers and reach Lia through her address alone.
    for (const Upload& u : std::vector<Upload>{{twoWeeksAgo, {{"mv_tempo_a", 120}, {"ww_feitas", 1}}},
                                                {weekAgo, {{"mv_tempo_a", 300}, {"ar_tempo_a", 60}, {"ww_feitas", 2}}},
                                                {today, {{"mv_tempo_a", 330}, {"ar_tempo_a", 90}, {"ww_feitas", 2}}}})
      save(*store, "lia@partner.test", u);
    store->releaseThread();
  }
  const HttpAnswer list = getWith("/relatorio?filial=SP0001&turma=Kids%201", bearer());
  ASSERT_EQ(list.status, 200);
  const auto ids = matches(list.text(), R"re(<tr class="started" data-id="(\d+)">)re");
  ASSERT_EQ(ids.size(), 1u);
  // This week: 30 + 30 s; last week: 180 + 60 s.
  const auto cells = rowCells(list.text(), ids[0]);
  ASSERT_EQ(cells.size(), 10u);
  EXPECT_EQ(cells[8], "1 min");
  EXPECT_EQ(cells[9], "4 min");

  const HttpAnswer page = getWith(QString::fromStdString("/relatorio/aluno/" + ids[0]), bearer());
  ASSERT_EQ(page.status, 200);
  // The table lists the newest day first, while the chart below runs from the oldest week to the
  // newest.
  EXPECT_EQ(matches(page.text(), R"re(<tr data-day="([0-9-]+)">)re"),
            (std::vector<std::string>{today, weekAgo, twoWeeksAgo}));
  const auto weeks = matches(page.text(), R"(<section class="chart" id="semanas">(.*?)</section>)");
  ASSERT_EQ(weeks.size(), 1u);
  const auto seconds = matches(weeks[0], R"re(<rect class="bar" data-seconds="(\d+)")re");
  ASSERT_EQ(seconds.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(seconds.end() - 3, seconds.end()),
            (std::vector<std::string>{"120", "240", "60"}));
  // The chart has twelve bars even when little was uploaded: the nine weeks before the first
  // upload are drawn with 0.
  EXPECT_EQ(std::count(seconds.begin(), seconds.end(), "0"), 9);
}

}  // namespace
}  // namespace facets::service::testing
