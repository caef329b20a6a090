// Runs the built facets-profile tool on files in a temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/pure/data_model.h"
#include "core/pure/profile_format.h"

namespace facets {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// `code` is -1 until the tool has ended normally, so a run that broke off matches neither 0 nor 1.
struct Outcome {
  int code = -1;
  std::string out, err;
};

// A file that cannot be opened reads as "", the same as an empty one.
std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spill(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// A last line without its newline counts as a line too, and a final newline adds no empty one:
// "a\n" and "a" both give one line.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The fresh app state with the e-mail alone set, member by member.
ordered_json freshJson() {
  // ordered_json keeps members in the order they are put in, which the round trip compares as
  // text.
  ordered_json j = {
      {"matricula", ""},  {"email", "ana@example.com"}, {"localidade", 0},    {"ww_selo1", false},
      {"ww_selo2", false}, {"ww_selo3", false},         {"ww_selo4", false},  {"my_photo", ""},
      {"ultima_rotacao", 0}, {"PlayerCards_Array", ""}, {"ww_feitas", 0},     {"ww_total", 4},
      {"ww_tempoA", 0},   {"ww_tempoB", 0},             {"ww_tempoC", 0},     {"ww_tempoD", 0},
      {"ar_feitas", 0},   {"ar_total", 2},              {"ar_tempoA", 0},     {"ar_tempoB", 0},
      {"mv_feitas", 0},   {"mv_total", 27},
  };
  // 28 counters, named by cardCounterSuffix. The tests below count on mv_tempoAB being among them.
  for (int i = 0; i < 28; ++i) j["mv_tempo" + cardCounterSuffix(i)] = 0;
  return j;
}

// Every kind of value away from the start values.
ordered_json fullJson() {
  // Assigning to a member that exists leaves it in its place, so the order stays that of
  // freshJson().
  ordered_json j = freshJson();
  j["matricula"] = nullptr;
  j["email"] = "joão.conceição@example.com";
  j["localidade"] = 5;
  j["ww_selo2"] = true;
  j["my_photo"] = nullptr;
  j["ultima_rotacao"] = -90;
  // The text has quotes, which the JSON must escape, and more than 300 bytes, so its length does
  // not fit in a single byte.
  j["PlayerCards_Array"] = R"([{"imagem":"userImg_2024115_7.jpg","palavra":")" + std::string(300, 'x') + R"("}])";
  j["ww_tempoD"] = std::numeric_limits<std::int32_t>::min();
  j["mv_tempoAB"] = std::numeric_limits<std::int32_t>::max();
  return j;
}

class FacetsProfile : public testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps runs at the same time out of each other's folder. `io` holds the
    // tool's streams, apart from the files under test.
    dir_ = fs::path(testing::TempDir()) / ("facets-profile-" + std::to_string(std::random_device()()));
    fs::create_directories(dir_ / "io");
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path path(const std::string& name) const { return dir_ / name; }

  // Runs the tool through the shell, with stdin, stdout and stderr redirected to files in `io`.
  // The paths stand in single quotes, so blanks and "@" are fine but a single quote in a path is
  // not.
  Outcome run(const std::string& command, const fs::path& target, const std::string& input = "") const {
    const fs::path io = dir_ / "io";
    spill(io / "in", input);
    const std::string line = std::string("'") + FACETS_PROFILE_TOOL + "' " + command + " '" + target.string() +
                             "' <'" + (io / "in").string() + "' >'" + (io / "out").string() + "' 2>'" +
                             (io / "err").string() + "'";
    const int status = std::system(line.c_str());
    Outcome r;
    // system() gives a wait status, not the exit code: on Linux exit 1 arrives as 256 and has to
    // be unpacked.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(io / "out");
    r.err = slurp(io / "err");
    return r;
  }

  // Expects exit 1 with one line on stderr and nothing on stdout.
  static void expectRefused(const Outcome& r) {
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    // lines() would also count an unfinished line, so the newline is checked by itself.
    EXPECT_TRUE(r.err.ends_with('\n')) << r.err;
  }

 private:
  fs::path dir_;
};

TEST_F(FacetsProfile, WriteThenShowGivesTheSameObject) {
  // Both rounds use one file name, so the second also writes over an existing profile.
  for (const ordered_json& input : {freshJson(), fullJson()}) {
    const fs::path file = path("userinfo_p.dat");
    const Outcome written = run("write", file, input.dump());
    ASSERT_EQ(written.code, 0) << written.err;
    EXPECT_EQ(written.out + written.err, "");
    const Outcome shown = run("show", file);
    ASSERT_EQ(shown.code, 0) << shown.err;
    EXPECT_EQ(shown.err, "");
    // Same members, same order, same JSON types.
    EXPECT_EQ(ordered_json::parse(shown.out).dump(), input.dump());
  }
}

TEST_F(FacetsProfile, WriteStoresTheBytesTheAppSaves) {
  const fs::path file = path("userinfo_ana@example.com.dat");
  // If the tool wrote into the old file without cutting it, part of the 500 extra bytes would
  // survive and the comparison below would fail.
  spill(file, writeProfile(PlayerData::from(DataModel{})) + std::string(500, '\x7f'));  // an older, longer file
  ASSERT_EQ(run("write", file, freshJson().dump()).code, 0);

  DataModel fresh;
  fresh.email = "ana@example.com";
  EXPECT_EQ(slurp(file), writeProfile(PlayerData::from(fresh)));
  // Written whole and renamed: no temporary file stays behind.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path(""))) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  // `io` is the fixture's own folder; anything beyond these two names was left by the tool.
  EXPECT_EQ(names, (std::vector<std::string>{"io", "userinfo_ana@example.com.dat"}));
}

TEST_F(FacetsProfile, WriteRefusesWhatIsNotAProfileObject) {
  // Changes or adds one member of an otherwise good object, so a refusal can come from nothing
  // else.
  auto with = [](const char* member, ordered_json value) {
    ordered_json j = freshJson();
    j[member] = std::move(value);
    return j.dump();
  };
  ordered_json missing = freshJson();
  missing.erase("mv_tempoAB");
  // The two 32-bit cases lie one past either end of the range, 2147483647 + 1 and -2147483648 - 1.
  // In the last case one text alone has kMaxProfileBytes characters, so the whole profile is over
  // the limit.
  const std::pair<const char*, std::string> cases[] = {
      {"not JSON", "{\"matricula\": "},
      {"empty input", ""},
      {"an array", "[1, 2]"},
      {"text as a number", with("email", 7)},
      {"integer as a string", with("localidade", "3")},
      {"integer as a fraction", with("ww_tempoA", 1.5)},
      {"integer beyond 32 bits", with("ww_tempoA", 2147483648LL)},
      {"integer below 32 bits", with("ww_tempoA", -2147483649LL)},
      {"boolean as a number", with("ww_selo1", 1)},
      {"boolean as null", with("ww_selo1", nullptr)},
      {"missing member", missing.dump()},
      {"unknown member", with("logado", true)},
      {"too long for the app to load", with("PlayerCards_Array", std::string(kMaxProfileBytes, '['))},
  };
  const fs::path file = path("userinfo_p.dat");
  const std::string before = writeProfile(PlayerData::from(DataModel{}));
  // A good profile is there beforehand, so a refusal that had emptied or replaced the file would
  // show.
  spill(file, before);
  for (const auto& [what, input] : cases) {
    SCOPED_TRACE(what);
    expectRefused(run("write", file, input));
    EXPECT_EQ(slurp(file), before);
  }
  // Here the object is fine and the write itself must fail.
  expectRefused(run("write", path("no-such-folder/userinfo_p.dat"), freshJson().dump()));
}

TEST_F(FacetsProfile, ShowRefusesWhatIsNotAProfile) {
  const std::string profile = writeProfile(PlayerData::from(DataModel{}));
  spill(path("garbage.dat"), "not a profile\n");
  spill(path("truncated.dat"), profile.substr(0, profile.size() - 1));
  std::string otherClass = profile;
  // The new name has ten letters as well, so the profile keeps its length and differs in the name
  // alone.
  otherClass.replace(otherClass.find("PlayerData"), 10, "PlayerDatb");
  spill(path("other.dat"), otherClass);
  // A folder passes a check for existence, yet has no bytes to read.
  fs::create_directory(path("folder.dat"));
  for (const char* name : {"missing.dat", "garbage.dat", "truncated.dat", "other.dat", "folder.dat"}) {
    SCOPED_TRACE(name);
    expectRefused(run("show", path(name)));
  }
}

TEST_F(FacetsProfile, ListGivesTheIdentifiersTheAppLists) {
  const std::string profile = writeProfile(PlayerData::from(DataModel{}));
  for (const char* name : {"userinfo_x.dat", "userinfo_.dat", "notes.dat", "userinfo_ana@example.com.dat",
                           "userinfo_joão.dat", "userinfo_y.txt", "userinfo_z.dat.bak", "userinfo_Big@x.com.DAT",
                           "USERINFO_w.dat"})
    spill(path(name), profile);
  // The name fits, but it is a folder, so it must not be listed.
  fs::create_directory(path("userinfo_folder.dat"));

  const Outcome r = run("list", path(""));
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  auto ids = lines(r.out);
  std::sort(ids.begin(), ids.end());  // the folder's own order is not fixed
  EXPECT_EQ(ids, (std::vector<std::string>{"ana@example.com", "joão", "x"}));

  // A missing folder is an error, not an empty list.
  expectRefused(run("list", path("no-such-folder")));
}

}  // namespace
}  // namespace facets
