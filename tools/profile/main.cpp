// facets-profile: shows, writes and lists profile files for support staff.
//   facets-profile show FILE   the record as one JSON object of its 50 members
//   facets-profile write FILE  the JSON object on stdin written as the app saves it
//   facets-profile list DIR    the identifiers the app's profile listing finds
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/pure/data_model.h"
#include "core/pure/profile_format.h"
#include "core/pure/profile_listing.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace facets {
namespace {

// A failure of a command, reported as one line.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Merges several lambdas into one callable for std::visit, with the held type picking the
// overload. A variant alternative that no lambda accepts stops the build, so a new member type
// can't be passed over silently.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
// Deduces the lambda types from the braces, as closures have no name to write out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// ordered_json keeps insertion order, so the output follows profileMembers() rather than the
// alphabet.
ordered_json toJson(const PlayerData& p) {
  ordered_json out = ordered_json::object();
  for (std::size_t i = 0; i < kProfileMemberCount; ++i) {
    ordered_json& v = out[std::string(profileMembers()[i].name)];
    // An unset text becomes null and stays distinct from "", which fromJson turns back the same
    // way.
    std::visit(Overloaded{[&](const Text* t) { v = t->has_value() ? ordered_json(**t) : ordered_json(nullptr); },
                          [&](const std::int32_t* n) { v = *n; }, [&](const bool* b) { v = *b; }},
               profileMember(p, i));
  }
  return out;
}

bool fitsInt32(const ordered_json& v) {
  constexpr auto lo = std::numeric_limits<std::int32_t>::min();
  constexpr auto hi = std::numeric_limits<std::int32_t>::max();
  // The parser stores non-negative integers as unsigned, so these are compared before any signed
  // conversion: 18446744073709551615 read as int64 would be -1 and pass. 2147483648 is refused
  // here, -2147483648 is accepted below, and 1.0 is refused as a float.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::uint64_t(hi);
  return v.is_number_integer() && v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
}

// Takes exactly the known members, in any order; one too many or too few throws, so no field
// silently keeps its default.
PlayerData fromJson(const ordered_json& in) {
  if (!in.is_object()) throw Failure("expected one JSON object of the profile members");
  // Runs before the search for missing members, so a misspelt name is reported as it was typed.
  for (const auto& [key, value] : in.items()) {
    bool known = false;
    for (const auto& m : profileMembers()) known = known || m.name == key;
    if (!known) throw Failure("unknown member \"" + key + "\"");
  }
  PlayerData p;
  for (std::size_t i = 0; i < kProfileMemberCount; ++i) {
    const std::string name(profileMembers()[i].name);
    const auto found = in.find(name);
    if (found == in.end()) throw Failure("missing member \"" + name + "\"");
    const ordered_json& v = *found;
    auto wrong = [&](const char* expected) { return Failure("member \"" + name + "\" must be " + expected); };
    // The visited pointers lead into p, so each branch checks the JSON type first and then stores
    // in place.
    std::visit(Overloaded{[&](Text* t) {
                            if (v.is_null()) *t = std::nullopt;
                            else if (v.is_string()) *t = v.get<std::string>();
                            else throw wrong("a string or null");
                          },
                          [&](std::int32_t* n) {
                            // get would narrow an oversized number without an error, hence the
                            // range check first.
                            if (!fitsInt32(v)) throw wrong("a 32-bit integer");
                            *n = v.get<std::int32_t>();
                          },
                          [&](bool* b) {
                            if (!v.is_boolean()) throw wrong("true or false");
                            *b = v.get<bool>();
                          }},
               profileMember(p, i));
  }
  return p;
}

// The first bytes of a file: enough for the reader to take or refuse it.
std::string readHead(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) throw Failure("no such file");
  if (fs::is_directory(file, ec)) throw Failure("is a folder");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Failure("cannot be opened");
  // One byte above the limit lets the reader see that a file is too long without loading all of
  // it. If file_size fails it returns the largest value, and min falls back to the same cap.
  std::string bytes(std::min<std::uintmax_t>(fs::file_size(file, ec), kMaxProfileBytes + 1), '\0');
  in.read(bytes.data(), std::streamsize(bytes.size()));
  if (in.bad()) throw Failure("cannot be read");
  // Cuts the zero filler when fewer bytes arrived than asked for; such a short read sets eof and
  // fail, but not bad.
  bytes.resize(std::size_t(in.gcount()));
  return bytes;
}

// Writes the whole file beside its destination, then renames it over it.
void writeWhole(const fs::path& file, const std::string& bytes) {
  std::random_device random;
  // The temporary file shares the destination's folder, so the rename stays within one file
  // system; the random suffix keeps concurrent runs apart.
  fs::path temp = file;
  temp += ".tmp" + std::to_string(random());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Closing flushes the last bytes, so the one check after it covers a failed open, write or
    // flush.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      throw Failure("cannot write " + temp.string());
    }
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw Failure(ec.message());
  }
}

void show(const fs::path& file) {
  std::string why;
  const auto record = readProfile(readHead(file), &why);
  if (!record) throw Failure("not a profile: " + why);
  std::cout << toJson(*record).dump(2) << '\n';
}

// Parsing, member checks and the size check all come before writeWhole, so refused input leaves an
// existing file untouched.
void write(const fs::path& file) {
  std::ostringstream input;
  // Empty stdin leaves an empty string, which parse rejects as bad JSON.
  input << std::cin.rdbuf();
  ordered_json in;
  try {
    in = ordered_json::parse(input.str());
  } catch (const ordered_json::parse_error& e) {
    throw Failure(std::string("bad JSON: ") + e.what());
  }
  const std::string bytes = writeProfile(fromJson(in));
  // A longer stream would be refused when the app loads it.
  if (bytes.size() > kMaxProfileBytes)
    throw Failure("profile of " + std::to_string(bytes.size()) + " bytes, the most a profile can have is " +
                  std::to_string(kMaxProfileBytes));
  writeWhole(file, bytes);
}

// Prints identifiers in directory order, which is unspecified, up to the number of users a default
// DataModel holds.
void list(const fs::path& folder) {
  const DataModel defaults;
  const std::size_t slots = defaults.users.size();
  std::size_t listed = 0, left = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Kept apart from ec so that an entry whose type can't be read is skipped instead of ending
    // the loop.
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    const ListingEntry e = examineProfileFileName(name, defaults.projectName);
    if (e.kind != ListingEntry::Ok) continue;
    // Tested after the name check, so only acceptable names use up slots: with 4 slots and 6 such
    // names, 4 are printed and left ends at 2.
    if (listed == slots) {
      ++left;
      continue;
    }
    std::cout << e.id << '\n';
    ++listed;
  }
  if (ec) throw Failure(ec.message());
  // Goes to stderr, leaving only identifiers on stdout; the exit code is still 0.
  if (left) std::cerr << left << " more profiles not listed: the app lists " << slots << '\n';
}

// Returns 0 on success, 1 when a command throws and 2 for wrong usage.
int run(int argc, char** argv) {
  // A wrong argument count leaves the command empty, which matches no branch and ends at the usage
  // text.
  const std::string command = argc == 3 ? argv[1] : "";
  const fs::path target = argc == 3 ? argv[2] : "";
  try {
    if (command == "show") show(target);
    else if (command == "write") write(target);
    else if (command == "list") list(target);
    else {
      std::cerr << "usage: facets-profile show FILE | write FILE < JSON | list DIR\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::string line = "facets-profile: " + target.string() + ": " + e.what();
    // Paths and exception texts may hold line breaks; blanks keep the report to one line.
    for (char& c : line)
      if (c == '\n' || c == '\r') c = ' ';
    std::cerr << line << '\n';
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace facets

int main(int argc, char** argv) { return facets::run(argc, argv); }
