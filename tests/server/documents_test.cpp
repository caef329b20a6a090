// The two GET documents, and the committed default settings and seeds.
#include <QSettings>
#include <nlohmann/json.hpp>
#include <set>

#include "service_fixture.h"

namespace facets::service::testing {
namespace {

using nlohmann::json;

// The links document must hold these eight keys: four links, each in a matricula form and an email
// form. The seeds test at the end of the file checks only their count, so a change to the number
// of keys has to reach both places.
const std::vector<std::string> kLinkKeys = {
    "facets1-link1-matricula", "facets1-link2-matricula", "facets1-link3-matricula",
    "facets1-link4-matricula", "facets1-link1-email",     "facets1-link2-email",
    "facets1-link3-email",     "facets1-link4-email"};

using DocumentsTest = ServiceTest;

// Unwraps the answer, an array with one object in it. The EXPECT lines record a failure and go on,
// so text that is not JSON, or an empty array, then throws from parse() or at(), which ends the
// calling test as failed.
json linksObject(const HttpAnswer& a) {
  EXPECT_EQ(a.status, 200);
  const json doc = json::parse(a.text());
  EXPECT_TRUE(doc.is_array() && doc.size() == 1) << a.text();
  return doc.at(0);
}

TEST_F(DocumentsTest, LinksArePointedAtThisServiceUnlessSet) {
  const json links = linksObject(get(kLinks));
  ASSERT_TRUE(links.is_object());
  for (const std::string& key : kLinkKeys) {
    ASSERT_TRUE(links.contains(key) && links[key].is_string()) << key;
    // The placeholder has to survive in every link, because the reader of the document puts the
    // student's matricula or email in its place, as done further down.
    EXPECT_NE(links[key].get<std::string>().find("@VAR@"), std::string::npos) << key;
  }
  EXPECT_EQ(links["facets1-link1-matricula"],
            "https://practice.example/activity/checkpoint-1-12/?m=@VAR@");  // absolute: kept
  const std::string own = links["facets1-link2-email"];
  EXPECT_EQ(own, base().toStdString() + "/activity/checkpoint-2-12/?email=@VAR@");
  // The page answers once the app has put the student in.
  QString page = QString::fromStdString(own);
  page.replace("@VAR@", "ana.souza@partner.test");
  const HttpAnswer a = httpGet(page);
  EXPECT_EQ(a.status, 200);
  EXPECT_TRUE(a.contentType.startsWith("text/html")) << a.contentType.toStdString();

  // Starts the service again with a base address that ends in a slash. The expected link has a
  // single slash before "activity", so the two parts must be joined without doubling it.
  start("[links]\nbase_url=https://practice.example/\n");
  EXPECT_EQ(linksObject(get(kLinks))["facets1-link3-email"],
            "https://practice.example/activity/checkpoint-3-12/?email=@VAR@");
}

TEST_F(DocumentsTest, DirectoryServesTheSeededRowsAsTheyAre) {
  const HttpAnswer a = get(kDirectory);
  ASSERT_EQ(a.status, 200);
  EXPECT_TRUE(a.contentType.startsWith("application/json")) << a.contentType.toStdString();
  // Both sides are parsed before they are compared, so spacing does not matter, while the order of
  // the rows and every value in them do.
  EXPECT_EQ(json::parse(a.text()), json::parse(kDirectoryRows));
}

// The lesson's four reading links, as the app ships them, open pages of
// this service that need nothing from outside; other names are not found.
TEST_F(DocumentsTest, TheLessonsLinksOpenItsFourPages) {
  QSettings app(QString(FACETS_SOURCE_DIR) + "/config/facets.ini", QSettings::IniFormat);
  app.beginGroup("lesson");
  const QStringList keys = app.childKeys();
  // A fifth link in the app's settings fails here, so that a new one is not shipped without its
  // page being considered.
  ASSERT_EQ(keys.size(), 4) << keys.join(' ').toStdString();
  std::set<QString> titles;
  for (const QString& key : keys) {
    SCOPED_TRACE(key.toStdString());
    const QString path = app.value(key).toString();
    ASSERT_TRUE(path.startsWith("/lesson/")) << path.toStdString();
    const HttpAnswer a = get(path);
    EXPECT_EQ(a.status, 200);
    EXPECT_TRUE(a.contentType.startsWith("text/html")) << a.contentType.toStdString();
    const QString html = QString::fromUtf8(a.body);
    // This is a plain text search over the whole page, so even an address mentioned in visible
    // text fails it.
    EXPECT_FALSE(html.contains("http:") || html.contains("https:") || html.contains("src=")) << "self-contained";
    const auto start = html.indexOf("<title>"), end = html.indexOf("</title>");
    ASSERT_TRUE(start >= 0 && end > start);
    // Equal titles collapse in the set: four pages of which two share a title would leave a size
    // of 3. The slice still holds the opening tag, which is the same for each page and does not
    // affect the comparison.
    titles.insert(html.mid(start, end - start));
  }
  EXPECT_EQ(titles.size(), 4u) << "four different pages";
  // In turn: an unknown name, a real page without its final slash, the bare folder, and a real
  // page with a further segment.
  for (const char* path : {"/lesson/nothing/", "/lesson/school-tour", "/lesson/", "/lesson/school-tour/x/"})
    EXPECT_EQ(get(path).status, 404) << path;
}

// The committed settings and seeds, as `--config server/school-service.ini` uses them.
class DefaultSeedsTest : public ::testing::Test {
 protected:
  // A skip or a failed ASSERT in here also keeps the test body from running, so the tests can use
  // the service without checking it again.
  void SetUp() override {
    if (onPostgres()) GTEST_SKIP() << "the shipped settings name the SQLite store";
    QString error;
    auto loaded = loadConfig(QString(FACETS_SOURCE_DIR) + "/server/school-service.ini", &error);
    ASSERT_TRUE(loaded) << error.toStdString();
    config = *loaded;
    service = std::make_unique<SchoolService>(config, dir.filePath("db.sqlite"));
    // Port 0 lets the system pick a free port, so runs side by side do not collide.
    ASSERT_NE(service->listen(QHostAddress::LocalHost, 0), 0);
  }
  // Members are destroyed in reverse order, so the service goes before the folder that holds its
  // database. Keep this one declared ahead of it.
  QTemporaryDir dir;
  ServiceConfig config;
  std::unique_ptr<SchoolService> service;
};

TEST_F(DefaultSeedsTest, SettingsMatchTheAppsShippedOnes) {
  QSettings app(QString(FACETS_SOURCE_DIR) + "/config/facets.ini", QSettings::IniFormat);
  EXPECT_EQ(config.accountToken, app.value("tokens/account").toString());
  EXPECT_EQ(config.emailCheckToken, app.value("tokens/email_check").toString());
  EXPECT_EQ(config.mailDomain, app.value("partner/mail_domain").toString());
  QSettings own(QString(FACETS_SOURCE_DIR) + "/server/school-service.ini", QSettings::IniFormat);
  EXPECT_GE(own.value("report/admin_token").toString().size(), 32);
}

TEST_F(DefaultSeedsTest, DirectoryIsLargeVariedAndHasOddRows) {
  const json rows = json::parse(httpGet(service->baseUrl() + kDirectory).text());
  ASSERT_TRUE(rows.is_array());
  EXPECT_GE(rows.size(), 300u);
  std::set<std::string> states, cities, types;
  std::map<std::vector<std::string>, std::set<std::string>> typesOfUnit;
  int odd = 0;
  for (const json& row : rows) {
    // The size is tested first because indexing a const array past its end is undefined. Entries 5
    // to 8 are read as state, city, unit and type; a row that is shorter or has another kind of
    // value there counts as odd.
    const bool complete = row.size() >= 9 && row[5].is_string() && row[6].is_string() &&
                          row[7].is_string() && row[8].is_string();
    if (!complete) {
      ++odd;
      continue;
    }
    states.insert(row[5]);
    cities.insert(row[6]);
    types.insert(row[8]);
    // Groups the types by state, city and unit. A unit listed once as "Filial" and once as
    // "Franquia" ends with a set of 2 and is counted by the last check, which wants at least two
    // such units.
    typesOfUnit[{row[5], row[6], row[7]}].insert(row[8].get<std::string>());
  }
  EXPECT_GE(odd, 3);
  EXPECT_GE(states.size(), 20u);
  for (const char* city : {"São Paulo", "Goiânia", "Maceió"}) EXPECT_TRUE(cities.count(city)) << city;
  for (const char* type : {"ZUVO", "Filial", "Franquia"}) EXPECT_TRUE(types.count(type)) << type;
  EXPECT_GE(std::count_if(typesOfUnit.begin(), typesOfUnit.end(),
                          [](const auto& unit) { return unit.second.size() > 1; }),
            2);
}

TEST_F(DefaultSeedsTest, SeededAccountsLogInByEmail) {
  // Builds the address from the configured mail domain and sends the configured token, so the
  // check follows the settings file when either changes.
  const auto check = [&](const std::string& login) {
    return httpPost(service->baseUrl() + kCheckNovus,
                    form({{"myform_hash", config.emailCheckToken.toStdString()},
                          {"Email", login + "@" + config.mailDomain.toStdString()}}));
  };
  EXPECT_EQ(json::parse(check("ana.souza").text())["name"], "Ana");
  EXPECT_EQ(json::parse(check("joao.pereira").text())["name"], "João");
  EXPECT_EQ(linksObject(httpGet(service->baseUrl() + kLinks)).size(), 8u);
}

}  // namespace
}  // namespace facets::service::testing
