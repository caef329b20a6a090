#include "core/pure/data_model.h"

#include <gtest/gtest.h>

#include "core/pure/player_data.h"
#include "core/profile_sample.h"

namespace facets {
namespace {

using test::sampleModel;
using test::sampleRecord;

TEST(DataModel, StartValues) {
  const DataModel m;
  // The stored fields: every text "", all else 0 or false but the totals.
  PlayerData stored;
  stored.matricula = stored.email = stored.my_photo = stored.PlayerCards_Array = "";
  stored.ww_total = 4;
  stored.ar_total = 2;
  stored.mv_total = 27;  // 27, though there are 28 card counters
  EXPECT_EQ(PlayerData::from(m), stored);
  EXPECT_EQ(m.projectName, "userinfo_");
  EXPECT_EQ(m.totFiles, 0);
  EXPECT_FALSE(m.DB_Array.has_value());
  EXPECT_EQ(m.id_list, 0);
  EXPECT_FALSE(m.logado);
  ASSERT_EQ(m.users.size(), 100u);
  for (const auto& u : m.users) EXPECT_FALSE(u.has_value());
}

TEST(DataModel, ResetZeroesTotalsAndLeavesEmailAbsent) {
  DataModel m = sampleModel();
  m.reset();
  // The stored fields: "" for matricula and my_photo, email and
  // PlayerCards_Array absent, all else 0 or false; the totals become 0, not
  // their start values 4, 2 and 27.
  PlayerData stored;
  stored.matricula = "";
  stored.my_photo = "";
  EXPECT_EQ(PlayerData::from(m), stored);
  EXPECT_EQ(m.id_list, 0);
  EXPECT_FALSE(m.logado);
  for (const auto& u : m.users) EXPECT_FALSE(u.has_value());
  // Never stored, never reset.
  EXPECT_EQ(m.projectName, "perfil_");
  EXPECT_EQ(m.totFiles, 7);
  EXPECT_EQ(m.DB_Array, sampleModel().DB_Array);
}

TEST(DataModel, CardCounterSuffixes) {
  EXPECT_EQ(cardCounterSuffix(0), "A");
  EXPECT_EQ(cardCounterSuffix(25), "Z");
  EXPECT_EQ(cardCounterSuffix(26), "AA");
  EXPECT_EQ(cardCounterSuffix(27), "AB");
}

TEST(PlayerData, CopiesTheFiftyMembersAndNothingElse) {
  EXPECT_EQ(PlayerData::from(sampleModel()), sampleRecord());

  DataModel target;
  sampleRecord().copyTo(target);
  EXPECT_EQ(PlayerData::from(target), sampleRecord());
  EXPECT_FALSE(target.my_photo.has_value());  // absent stays absent
  // logado, the listing and the working values are not members.
  EXPECT_FALSE(target.logado);
  EXPECT_EQ(target.id_list, 0);
  EXPECT_EQ(target.projectName, "userinfo_");
  EXPECT_FALSE(target.DB_Array.has_value());
  EXPECT_FALSE(target.users[0].has_value());
}

}  // namespace
}  // namespace facets
