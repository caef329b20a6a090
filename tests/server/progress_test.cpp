// Progress upload and download: the confirmation, the stored row, the "no
// data" answer and the refusal of counters that are not 32-bit integers.
#include <QDateTime>
#include <nlohmann/json.hpp>

#include "core/pure/text.h"
#include "progress_fields.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using nlohmann::ordered_json;

// Gives one text for each counter, derived from the seed and its position: values(3) is "300",
// "301", "302" and so on. Two seeds differ at every position, so a mix of two uploads cannot pass
// for either.
std::vector<std::string> values(int seed) {
  std::vector<std::string> v;
  for (std::size_t i = 0; i < counters().size(); ++i) v.push_back(std::to_string(seed * 100 + int(i)));
  return v;
}

class ProgressTest : public ServiceTest {
 protected:
  HttpAnswer upload(const std::string& matricula, const std::string& email,
                    const std::vector<std::string>& v) {
    return post(kSaveData, uploadForm(matricula, email, v));
  }
  HttpAnswer download(const std::string& matricula, const std::string& email) {
    return post(kLoadUser, downloadForm(matricula, email));
  }
  // The counters of a download, in counter order.
  std::vector<std::string> downloaded(const std::string& matricula, const std::string& email) {
    // Fails the calling test when the answer is not 200. An answer without rows makes at(0) throw,
    // and a counter absent from the row yields "<missing>", which no upload contains, so the
    // comparison shows its position.
    const HttpAnswer a = download(matricula, email);
    EXPECT_EQ(a.status, 200);
    const ordered_json row = ordered_json::parse(a.text()).at(0);
    std::vector<std::string> v;
    for (const Counter& c : counters()) v.push_back(row.value(c.key, "<missing>"));
    return v;
  }
};

TEST_F(ProgressTest, UploadIsConfirmedByThePhraseFromTheSecondCharacter) {
  const HttpAnswer a = upload("NULL", "ana.souza@partner.test", values(1));
  ASSERT_EQ(a.status, 200);
  // The body is a JSON string, so character 0 is the opening quote. The phrase has 16 characters
  // but 17 bytes, as the accented letter takes two in UTF-8; the cut therefore has to count
  // characters.
  EXPECT_EQ(text::mid(a.text(), 1, 16), "relatório salvo!") << a.text();
}

TEST_F(ProgressTest, DownloadGivesTheUploadedRowAsTexts) {
  std::vector<std::string> v = values(3);
  // The largest signed 32-bit integer, 2^31 - 1, must still be accepted.
  v[0] = "2147483647";
  v[1] = "0";  // the least a counter may be
  v[2] = "007";  // decimal with leading zeros
  ASSERT_EQ(upload("NULL", "ana.souza@partner.test", v).status, 200);

  const HttpAnswer a = download("NULL", "ana.souza@partner.test");
  ASSERT_EQ(a.status, 200);
  const ordered_json doc = ordered_json::parse(a.text());
  ASSERT_TRUE(doc.is_array());
  ASSERT_EQ(doc.size(), 1u);
  const ordered_json& row = doc[0];
  std::vector<std::string> keys = {"id", "data", "app_id", "cod_aluno", "email"};
  for (const Counter& c : counters()) keys.push_back(c.key);
  // Equal sizes together with the check of each key mean that the row holds exactly these keys and
  // no others.
  ASSERT_EQ(row.size(), keys.size()) << a.text();
  for (const std::string& key : keys) {
    ASSERT_TRUE(row.contains(key)) << key;
    EXPECT_TRUE(row[key].is_string()) << key;
  }
  EXPECT_EQ(row["cod_aluno"], "NULL");
  EXPECT_EQ(row["email"], "ana.souza@partner.test");
  EXPECT_EQ(row["app_id"], "1");
  const QDateTime uploaded =
      QDateTime::fromString(QString::fromStdString(row["data"].get<std::string>()), Qt::ISODate);
  EXPECT_TRUE(uploaded.isValid()) << row["data"];
  // The difference is taken without its sign, so the stored time may lie up to a minute before or
  // after the test's clock.
  EXPECT_LE(qAbs(uploaded.secsTo(QDateTime::currentDateTimeUtc())), 60);

  // The upload sent "007"; it comes back as "7" because the counter is kept as a number and not as
  // the text received.
  v[2] = "7";
  EXPECT_EQ(downloaded("NULL", "ana.souza@partner.test"), v);
}

TEST_F(ProgressTest, NoStoredProgressIsTheFourCharacterBody) {
  ASSERT_EQ(upload("1001", "ana.souza@partner.test", values(1)).status, 200);
  // One row exists, for number 1001 and the address in small letters. The lookups miss it by
  // address, by number and by letter case, so both parts must match exactly.
  for (const auto& [matricula, email] : {std::pair{"NULL", "nobody@partner.test"},
                                         std::pair{"NULL", "ana.souza@partner.test"},  // other number
                                         std::pair{"1001", "ANA.SOUZA@partner.test"}}) {
    SCOPED_TRACE(std::string(matricula) + " " + email);
    const HttpAnswer a = download(matricula, email);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "[{}]");
  }
}

TEST_F(ProgressTest, AnUploadReplacesTheStudentsRowOnly) {
  ASSERT_EQ(upload("1001", "ana.souza@partner.test", values(1)).status, 200);
  ASSERT_EQ(upload("NULL", "bia.lima@partner.test", values(2)).status, 200);
  // The id is remembered before the second upload. Finding it unchanged afterwards shows that the
  // student's row was updated in place and not removed and inserted anew.
  const std::string firstId =
      ordered_json::parse(download("1001", "ana.souza@partner.test").text())[0]["id"];

  ASSERT_EQ(upload("1001", "ana.souza@partner.test", values(5)).status, 200);
  EXPECT_EQ(downloaded("1001", "ana.souza@partner.test"), values(5));
  EXPECT_EQ(downloaded("NULL", "bia.lima@partner.test"), values(2));
  EXPECT_EQ(ordered_json::parse(download("1001", "ana.souza@partner.test").text())[0]["id"], firstId);
}

TEST_F(ProgressTest, CounterThatIsNotA32BitIntegerIsRefusedAndNothingStored) {
  // A good row is stored first, so that a refused upload which still wrote something would be seen
  // at the end.
  ASSERT_EQ(upload("1001", "ana.souza@partner.test", values(1)).status, 200);
  // Counts and seconds below zero are refused as well.
  for (const std::string bad : {"abc", "", "1.5", "2147483648", "-2147483649", " 5", "5 ", "+5",
                                "0x10", "1e3", "\xEF\xBC\x91" /* full-width 1 */, "-1", "-2147483648"}) {
    // The bad text is tried in the first and in the last counter, which catches a check that stops
    // early or starts late.
    for (const std::size_t at : {std::size_t{0}, counters().size() - 1}) {
      SCOPED_TRACE("\"" + bad + "\" as " + counters()[at].field);
      std::vector<std::string> v = values(9);
      v[at] = bad;
      // The first upload would update an existing row and the second would insert a new one; both
      // paths must refuse. The other counters are valid values from seed 9, so a partial write
      // would show as figures from 900 on.
      EXPECT_EQ(upload("1001", "ana.souza@partner.test", v).status, 400);
      EXPECT_EQ(upload("NULL", "new@partner.test", v).status, 400);
    }
  }
  EXPECT_EQ(downloaded("1001", "ana.souza@partner.test"), values(1));
  EXPECT_EQ(download("NULL", "new@partner.test").body, "[{}]");
}

}  // namespace
}  // namespace facets::service::testing
