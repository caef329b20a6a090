#include "core/pure/profile_identity.h"

#include <gtest/gtest.h>

#include "core/pure/player_data.h"

namespace facets {
namespace {

TEST(ProfileIdentity, SaveAndLoadNameTheSameFileAndNeverNull) {
  struct Case {
    Text matricula;
    Text email;
    std::string saved;   // "" : nothing is saved
    std::string loaded;  // the file Load reads
  };
  const std::string number = "2023104571";
  const Case cases[] = {
      {std::string(""), std::string("ana@example.com"), "ana@example.com", "ana@example.com"},
      {std::string("NULL"), std::string("ana@example.com"), "ana@example.com", "ana@example.com"},  // after an exchange
      {number, std::string(""), number, number},
      {number, std::string("NULL"), number, number},  // after an exchange
      {number, std::nullopt, number, number},
      // A profile named by its e-mail keeps its file whatever the number.
      {std::string("20231234"), std::string("ana@example.com"), "ana@example.com", "20231234"},
      // Nobody: nothing to save under.
      {std::string(""), std::string(""), "", ""},
      {std::string(""), std::nullopt, "", ""},
      {std::string("NULL"), std::string("NULL"), "", "NULL"},
      {std::string("7"), std::string(""), "", ""},  // one character is no number for Load
  };
  for (const Case& c : cases) {
    DataModel m;
    m.matricula = c.matricula;
    m.email = c.email;
    SCOPED_TRACE(text::orEmpty(c.matricula) + " / " + (c.email ? *c.email : "(absent)"));
    EXPECT_EQ(identity::forSave(m), c.saved);
    EXPECT_EQ(identity::forLoad(m), c.loaded);
  }
}

TEST(ProfileIdentity, ForgettingTheStudentKeepsTheListAndAFreshStartAsItIs) {
  DataModel fresh;
  fresh.users[0] = std::string("ana@example.com");
  ASSERT_TRUE(identity::untouched(fresh));
  identity::forgetStudent(fresh);
  EXPECT_EQ(PlayerData::from(fresh), PlayerData::from(DataModel()));  // totals 4, 2 and 27 still
  EXPECT_EQ(fresh.users[0], Text("ana@example.com"));

  DataModel held;
  held.matricula = "2023104571";
  held.mv_tempo[5] = 30;
  held.PlayerCards_Array = R"([{"id":5}])";
  held.users[1] = std::string("2023104571");
  DataModel loggedOnly;
  loggedOnly.logado = true;
  for (DataModel* m : {&held, &loggedOnly}) {
    EXPECT_FALSE(identity::untouched(*m));
    const auto users = m->users;
    identity::forgetStudent(*m);
    DataModel expected;
    expected.reset();
    EXPECT_EQ(PlayerData::from(*m), PlayerData::from(expected));  // as after a logout
    EXPECT_FALSE(m->logado);
    EXPECT_EQ(m->users, users);
  }
}

}  // namespace
}  // namespace facets
