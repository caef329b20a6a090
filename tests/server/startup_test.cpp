// Settings that stop the service from starting, seeds that it refuses, and a
// database that keeps its data across restarts and is seeded only once.
#include <nlohmann/json.hpp>

#include "progress_fields.h"
#include "service_fixture.h"

namespace facets::service::testing {
namespace {

// Each case spoils one setting of an otherwise complete file, and the error has to name that
// setting as section/key. A file that is absent is refused as well, and the complete one loads.
TEST(ServiceConfigTest, RefusesIncompleteSettings) {
  QTemporaryDir dir;
  const QString ini = dir.filePath("s.ini");
  const QByteArray complete = "[tokens]\naccount=A\nemail_check=B\n[partner]\nmail_domain=d.test\n";
  struct Case {
    QByteArray content;
    const char* mentioned;
  };
  // The cases cover a key left out, a key present but empty, a whole section left out, and a limit
  // that is not a number.
  for (const Case& c : {Case{"[tokens]\nemail_check=B\n[partner]\nmail_domain=d.test\n", "tokens/account"},
                        Case{"[tokens]\naccount=A\nemail_check=\n[partner]\nmail_domain=d.test\n",
                             "tokens/email_check"},
                        Case{"[tokens]\naccount=A\nemail_check=B\n", "partner/mail_domain"},
                        Case{complete + "[limits]\nmax_body_bytes=lots\n", "limits/max_body_bytes"}}) {
    SCOPED_TRACE(c.mentioned);
    writeFile(ini, c.content);
    QString error;
    EXPECT_FALSE(loadConfig(ini, &error));
    EXPECT_TRUE(error.contains(c.mentioned)) << error.toStdString();
  }
  QString error;
  EXPECT_FALSE(loadConfig(dir.filePath("missing.ini"), &error));
  writeFile(ini, complete + "[seed]\naccounts=seed/a.json\n");
  const auto config = loadConfig(ini, &error);
  // Ends the test here on failure, since the lines below dereference config.
  ASSERT_TRUE(config) << error.toStdString();
  EXPECT_EQ(config->accountsSeed, dir.filePath("seed/a.json"));  // relative to the INI file
  // A seed that the settings don't mention leaves an empty path and is no error.
  EXPECT_TRUE(config->directorySeed.isEmpty());
}

using StartupTest = ServiceTest;

TEST_F(StartupTest, DataSurvivesARestartAndSeedsLoadOnlyIntoEmptyTables) {
  // One "4" for each counter, as an upload carries its values in counter order.
  const std::vector<std::string> v(counters().size(), "4");
  ASSERT_EQ(post(kSaveData, uploadForm("1001", "ana.souza@partner.test", v)).status, 200);
  // A seed edited after the first start does not replace what the tables hold.
  writeFile(path("seeds/accounts.json"),
            R"([{"login": "zeca", "name": "Zeca", "full_name": "Zeca", "course_name": "X"}])");
  // Starts again on the same database, so the tables are already filled when the rewritten seed is
  // there to be read.
  start();
  // "[{}]" is the answer without a stored row, so anything else shows that the upload outlived the
  // restart.
  EXPECT_NE(post(kLoadUser, downloadForm("1001", "ana.souza@partner.test")).body, "[{}]");
  const auto novus = [&](const char* email) {
    return post(kCheckNovus, FormFields{{"myform_hash", kEmailToken}, {"Email", email}}).text();
  };
  // The rewritten seed has no Ana, so her name can only come from the rows loaded at the first
  // start.
  EXPECT_EQ(nlohmann::json::parse(novus("ana.souza@partner.test"))["name"], "Ana");
  // Zeca stands in the rewritten seed; had it been loaded, the answer would carry his account data
  // instead of this fixed-length reply.
  EXPECT_EQ(novus("zeca@partner.test").size(), 25u);
}

TEST_F(StartupTest, MalformedSeedStopsTheStart) {
  struct Case {
    const char* file;
    QByteArray content;
  };
  // The account cases are JSON cut off in the middle, an entry without a login, and a login
  // holding a whole address instead of its local part.
  for (const Case& c : {Case{"seeds/accounts.json", "[{\"login\": \"a\""},
                        Case{"seeds/accounts.json", R"([{"name": "A", "full_name": "A", "course_name": "K"}])"},
                        Case{"seeds/accounts.json",
                             R"([{"login": "a@b", "name": "A", "full_name": "A", "course_name": "K"}])"},
                        Case{"seeds/directory.json", R"([[1, 2, 3], "row"])"},
                        Case{"seeds/links.json", R"({"facets1-link1-email": "/x?e=@VAR@"})"}}) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.content.toStdString());
    // The running service is stopped before its database is replaced. The new one must be empty,
    // because seeds load only into empty tables: with the old rows in place the broken file would
    // not stop the start.
    stop();
    resetDatabase();
    // Kept so that the file can be put back after the case. Otherwise the broken directory seed
    // would still be there in the links case, and the error could name the wrong file.
    const QByteArray original = [&] {
      QFile f(path(c.file));
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    writeFile(path(c.file), c.content);
    QString error;
    const auto config = loadConfig(iniPath(), &error);
    // The settings themselves are valid; a bad seed shows only when the service is constructed.
    ASSERT_TRUE(config);
    try {
      SchoolService service(*config, sqliteFile());
      ADD_FAILURE() << "started";
    } catch (const std::runtime_error& e) {
      // The message has to contain the bare file name, such as "accounts.json", so that the reader
      // knows which seed to mend.
      EXPECT_NE(std::string(e.what()).find(QFileInfo(c.file).fileName().toStdString()),
                std::string::npos)
          << e.what();
    }
    writeFile(path(c.file), original);
  }
}

TEST_F(StartupTest, TheServiceCarriesOnWhenTheDatabaseDropsItsConnections) {
  if (!onPostgres()) GTEST_SKIP() << "a PostgreSQL server restart";
  start("[server]\nthreads=2\n");
  const std::vector<std::string> v(counters().size(), "4");
  ASSERT_EQ(post(kSaveData, uploadForm("1001", "ana.souza@partner.test", v)).status, 200);
  // Several requests, so that both threads get a chance to hold an open connection before the cut.
  for (int i = 0; i < 6; ++i) ASSERT_EQ(post(kLoadUser, downloadForm("1001", "ana.souza@partner.test")).status, 200);
  cutDatabaseConnections();
  // Each thread opens a new connection at its next use; no request fails.
  EXPECT_EQ(post(kSaveData, uploadForm("1002", "bia.lima@partner.test", v)).status, 200);
  // Repeated for the same reason: one request would reach only one of the two threads.
  for (int i = 0; i < 6; ++i) {
    const HttpAnswer a = post(kLoadUser, downloadForm("1002", "bia.lima@partner.test"));
    EXPECT_EQ(a.status, 200);
    // The status alone would also pass for "[{}]"; the id shows that the row saved after the cut
    // is really found.
    EXPECT_TRUE(a.body.startsWith("[{\"id\"")) << a.text();
  }
}

}  // namespace
}  // namespace facets::service::testing
