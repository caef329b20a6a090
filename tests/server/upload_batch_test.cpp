// Uploads the writer takes together: the rows and history days they leave
// equal those of the same uploads written one at a time, and a row the
// database refuses fails alone, the batch's other rows stored once each.
#include <gmock/gmock.h>

#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <future>
#include <thread>

#include "report_fixture.h"

namespace facets::service::testing {
namespace {

using namespace std::chrono_literals;

struct Upload {
  std::string student;  // the e-mail's local part
  std::string day;
  std::map<std::string, int> counters;
  std::string appId = "1";
};

std::future<std::string> submit(Store& store, const Upload& u, const std::string& emailSuffix) {
  Progress p;
  p.uploadedAt = u.day + "T12:00:00Z";
  p.day = u.day;
  p.appId = u.appId;
  p.matricula = "NULL";
  p.email = u.student + emailSuffix;
  for (const std::string& v : counterValues(u.counters)) p.values.push_back(std::stoi(v));
  auto saved = std::make_shared<std::promise<std::string>>();
  auto answer = saved->get_future();
  store.saveProgress(std::move(p), [saved](const std::string& error) { saved->set_value(error); });
  return answer;
}

std::string describe(const std::vector<HistoryDay>& days) {
  std::string out;
  for (const HistoryDay& d : days)
    out += d.day + ": " + std::to_string(d.seconds) + " s, " + std::to_string(d.stamps) + "/" +
           std::to_string(d.cards) + "/" + std::to_string(d.screens) + "; ";
  return out;
}

class UploadBatchTest : public ReportTestBase {
 protected:
  void SetUp() override {
    ReportTestBase::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    store_ = openOwnStore();
    ASSERT_TRUE(store_);
  }
  void TearDown() override {
    if (store_) store_->releaseThread();
    store_.reset();
    ReportTestBase::TearDown();
  }

  // Submits `uploads` while another connection keeps the writer from the
  // progress table, so they wait together and are written as one batch once
  // it lets go; their answers, in order.
  std::vector<std::string> submitTogether(const std::vector<Upload>& uploads, const std::string& emailSuffix) {
    std::vector<std::string> answers;
    withDatabase([&](QSqlDatabase& db) {
      QSqlQuery q(db);
      for (const char* sql : onPostgres() ? std::vector<const char*>{"BEGIN", "LOCK TABLE progress IN EXCLUSIVE MODE"}
                                          : std::vector<const char*>{"BEGIN IMMEDIATE"})
        ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql << ": " << q.lastError().text().toStdString();
      // The writer takes this one and waits on the lock; the others queue behind it.
      auto held = submit(*store_, {"held", "2024-03-01", {{"mv_tempo_a", 1}}}, emailSuffix);
      std::this_thread::sleep_for(100ms);
      std::vector<std::future<std::string>> waiting;
      for (const Upload& u : uploads) waiting.push_back(submit(*store_, u, emailSuffix));
      std::this_thread::sleep_for(100ms);
      for (auto& w : waiting) EXPECT_EQ(w.wait_for(0s), std::future_status::timeout) << "answered under the lock";
      ASSERT_TRUE(q.exec(QStringLiteral("COMMIT"))) << q.lastError().text().toStdString();
      EXPECT_EQ(held.get(), "");
      for (auto& w : waiting) answers.push_back(w.get());
    });
    return answers;
  }

  std::optional<Progress> row(const std::string& email) const { return store_->findProgress("NULL", email); }
  std::vector<HistoryDay> history(const std::string& email) const {
    const auto found = row(email);
    return found ? store_->history(found->id, "") : std::vector<HistoryDay>{};
  }

  std::unique_ptr<Store> store_;
};

MATCHER_P2(IsDay, day, seconds, "") { return arg.day == day && arg.seconds == seconds; }

TEST_F(UploadBatchTest, UploadsWrittenTogetherLeaveWhatTheyLeaveOneAtATime) {
  // Several students, interleaved, each uploading again within the batch:
  // on one day, on the next, with a counter that started again.
  const std::vector<Upload> uploads = {
      {"ana", "2024-03-04", {{"mv_tempo_a", 10}, {"ww_feitas", 1}}},
      {"bia", "2024-03-04", {{"ar_tempo_a", 40}}},
      {"ana", "2024-03-04", {{"mv_tempo_a", 30}, {"ww_tempo_a", 95}}},
      {"caio", "2024-03-04", {{"mv_tempo_b", 5}}},
      {"ana", "2024-03-05", {{"mv_tempo_a", 12}}},
      {"bia", "2024-03-05", {{"ar_tempo_a", 70}, {"mv_tempo_c", 8}}},
      {"ana", "2024-03-05", {{"mv_tempo_a", 20}, {"ww_feitas", 2}}, "2"},
  };
  std::vector<Upload> all = uploads;
  // More rows than the writer sends before it waits for the server's answers.
  std::vector<std::string> students = {"ana", "bia", "caio"};
  for (int i = 0; i < 70; ++i) {
    students.push_back("s" + std::to_string(i));
    all.push_back({students.back(), "2024-03-04", {{"mv_tempo_a", i + 1}}});
    all.push_back({students.back(), "2024-03-05", {{"mv_tempo_a", 100 - i}, {"ar_tempo_b", i}}});
  }
  for (const std::string& answer : submitTogether(all, "@together.test")) EXPECT_EQ(answer, "");
  for (const Upload& u : all) ASSERT_EQ(submit(*store_, u, "@alone.test").get(), "");

  for (const std::string& student : students) {
    SCOPED_TRACE(student);
    const auto together = row(student + std::string("@together.test"));
    const auto alone = row(student + std::string("@alone.test"));
    ASSERT_TRUE(together && alone);
    EXPECT_EQ(together->values, alone->values);
    EXPECT_EQ(together->appId, alone->appId);
    const auto days = history(student + std::string("@together.test"));
    const auto daysAlone = history(student + std::string("@alone.test"));
    EXPECT_EQ(describe(days), describe(daysAlone));
  }
  // 10 + 20 + 95 s on the first day; 12 (started again) + 8 on the second.
  EXPECT_THAT(history("ana@together.test"), ::testing::ElementsAre(IsDay("2024-03-04", 125), IsDay("2024-03-05", 20)));
  EXPECT_EQ(row("ana@together.test")->appId, "2");
}

TEST_F(UploadBatchTest, ARowTheDatabaseRefusesFailsAloneAndTheOthersAreStoredOnce) {
  withDatabase([&](QSqlDatabase& db) {
    QSqlQuery q(db);
    const QString refuse =
        onPostgres() ? QStringLiteral("ALTER TABLE progress ADD CONSTRAINT refused CHECK (app_id <> 'refused')")
                     : QStringLiteral("CREATE TRIGGER refused BEFORE INSERT ON progress WHEN NEW.app_id = 'refused' "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ASSERT_TRUE(q.exec(refuse)) << q.lastError().text().toStdString();
  });
  const std::vector<std::string> answers = submitTogether({{"dani", "2024-03-04", {{"mv_tempo_a", 10}}},
                                                           {"edu", "2024-03-04", {{"mv_tempo_a", 7}}, "refused"},
                                                           {"fabi", "2024-03-04", {{"ar_tempo_b", 3}}},
                                                           {"dani", "2024-03-04", {{"mv_tempo_a", 25}}}},
                                                          "@school.test");
  ASSERT_EQ(answers.size(), 4u);
  EXPECT_EQ(answers[0], "");
  EXPECT_NE(answers[1], "");
  EXPECT_EQ(answers[2], "");
  EXPECT_EQ(answers[3], "");
  EXPECT_FALSE(row("edu@school.test"));
  ASSERT_TRUE(row("fabi@school.test"));
  // Booked once: the failed batch's writes were rolled back.
  EXPECT_THAT(history("dani@school.test"), ::testing::ElementsAre(IsDay("2024-03-04", 25))) << describe(history("dani@school.test"));
  // The writer carries on with the next batch.
  EXPECT_EQ(submit(*store_, {"gil", "2024-03-04", {{"mv_tempo_a", 4}}}, "@school.test").get(), "");
  EXPECT_THAT(history("gil@school.test"), ::testing::ElementsAre(IsDay("2024-03-04", 4)));
}

}  // namespace
}  // namespace facets::service::testing
