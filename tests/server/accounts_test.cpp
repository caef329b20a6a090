// The two account checks: who is accepted, and the shapes of both answers.
#include <nlohmann/json.hpp>

#include "core/pure/text.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using nlohmann::json;

class AccountsTest : public ServiceTest {
 protected:
  HttpAnswer novus(const std::string& email) {
    return post(kCheckNovus, FormFields{{"myform_hash", kEmailToken}, {"Email", email}});
  }
  HttpAnswer user(const std::string& matricula, const std::string& email) {
    return post(kCheckUser, FormFields{{"myform_hash", kAccountToken},
                                       {"Matricula", matricula},
                                       {"Email", email}});
  }
};

// An accepted account: a JSON object of exactly the four text entries.
void expectAccount(const HttpAnswer& a, const std::string& name, const std::string& email) {
  ASSERT_EQ(a.status, 200);
  const json body = json::parse(a.text());
  ASSERT_TRUE(body.is_object()) << a.text();
  EXPECT_EQ(body.size(), 4u);
  for (const char* key : {"name", "full_name", "course_name", "email"})
    EXPECT_TRUE(body.contains(key) && body[key].is_string()) << key << " in " << a.text();
  EXPECT_EQ(body.value("name", ""), name);
  EXPECT_EQ(body.value("email", ""), email);
}

void expectRefusal(const HttpAnswer& a) {
  EXPECT_EQ(a.status, 200);
  EXPECT_EQ(text::length(a.text()), 25u) << a.text();
}

TEST_F(AccountsTest, PartnerAccountIsAcceptedByItsEmail) {
  const HttpAnswer a = novus("ana.souza@partner.test");
  expectAccount(a, "Ana", "ana.souza@partner.test");
  EXPECT_EQ(json::parse(a.text())["full_name"], "Ana Beatriz Souza");
  EXPECT_EQ(json::parse(a.text())["course_name"], "Kids 2");
  // Addresses are matched without regard to case.
  expectAccount(novus("Ana.Souza@PARTNER.test"), "Ana", "ana.souza@partner.test");
}

TEST_F(AccountsTest, EmailLoginRefusesWithTwentyFiveCharacters) {
  for (const std::string email : {
           "nobody@partner.test",             // no such account
           "ana.souza@other.example",         // another domain
           "ana.souza@x@partner.test",        // typed name with an at sign, sent unchanged
           "@partner.test",                   // nothing typed
           "ana.souza",                       // no domain at all
           "ana.souza@partner.test.example",  // domain only as a prefix
       }) {
    SCOPED_TRACE(email);
    expectRefusal(novus(email));
  }
}

TEST_F(AccountsTest, InactiveAccountAnswersWithEmptyName) {
  expectAccount(novus("caio.rocha@partner.test"), "", "");
  expectAccount(user("", "caio.rocha@partner.test"), "", "");
}

TEST_F(AccountsTest, StudentCheckComparesAGivenStudentNumber) {
  struct Case {
    std::string matricula, email;
    bool accepted;
  };
  for (const Case& c : {
           Case{"", "ana.souza@partner.test", true},      // the app sends no number
           Case{"NULL", "ana.souza@partner.test", true},  // the app's placeholder
           Case{"1001", "ana.souza@partner.test", true},
           Case{"9999", "ana.souza@partner.test", false},  // someone else's number
           Case{"4242", "bia.lima@partner.test", true},    // account without a number
           Case{"1001", "nobody@partner.test", false},
       }) {
    SCOPED_TRACE(c.matricula + " " + c.email);
    const HttpAnswer a = user(c.matricula, c.email);
    if (c.accepted) {
      ASSERT_EQ(a.status, 200);
      EXPECT_FALSE(json::parse(a.text()).value("name", "").empty()) << a.text();
    } else {
      expectRefusal(a);
    }
  }
}

}  // namespace
}  // namespace facets::service::testing
