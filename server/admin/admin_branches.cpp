// branches: the rows of the branch directory the login screen lists by
// state, city and unit.
#include <nlohmann/json.hpp>

#include "admin.h"
#include "csv.h"

namespace facets::service::admin {
namespace {

using nlohmann::json;

// The app reads positions 5 to 8 of a row: state, city, unit, branch type.
constexpr std::size_t kState = 5;
// One past the last position read, so placeOf gives 9 - 5 = 4 texts: indexes 0 to 2 are the state,
// city and unit, index 3 the type.
constexpr std::size_t kRowSize = 9;
const QStringList kTypes = {QStringLiteral("Filial"), QStringLiteral("ZUVO"), QStringLiteral("Franquia")};

// Positions 5 to 8 of a stored row as texts; empty where a row has none.
QStringList placeOf(const std::string& rowJson) {
  // With exceptions turned off, text that is not JSON gives a discarded value; is_array() is then
  // false and the row comes out as four empty texts instead of ending the command.
  const json row = json::parse(rowJson, nullptr, false);
  QStringList place;
  for (std::size_t i = kState; i < kRowSize; ++i)
    place << (row.is_array() && i < row.size() && row[i].is_string() ? QString::fromStdString(row[i].get<std::string>())
                                                                     : QString());
  return place;
}

// Compares exactly, case and spaces included. The type is left out, so a unit already listed with
// another type counts as the same place. Both lists must hold at least three items.
bool samePlace(const QStringList& place, const QStringList& args) {
  return place[0] == args[0] && place[1] == args[1] && place[2] == args[2];
}

void listBranches(Context& ctx, const QStringList&) {
  ctx.out << csvLine({QStringLiteral("state"), QStringLiteral("city"), QStringLiteral("unit"), QStringLiteral("type")})
          << "\n";
  for (const DirectoryEntry& e : ctx.store().directoryEntries()) ctx.out << csvLine(placeOf(e.rowJson)) << "\n";
}

void addBranch(Context& ctx, const QStringList& args) {
  // Trimming is for the test only; the texts are stored as typed. The type has its own check
  // against kTypes, which is case-sensitive: "filial" is refused.
  for (const QString& a : args.mid(0, 3))
    if (a.trimmed().isEmpty()) throw AdminError(QStringLiteral("the state, city and unit must not be empty"));
  if (!kTypes.contains(args[3]))
    throw AdminError(QStringLiteral("the branch type must be Filial, ZUVO or Franquia, not \"%1\"").arg(args[3]));
  Store& store = ctx.store();
  for (const DirectoryEntry& e : store.directoryEntries())
    if (samePlace(placeOf(e.rowJson), args))
      throw AdminError(QStringLiteral("%1 / %2 / %3 is listed already; remove it first to change it")
                           .arg(args[0], args[1], args[2]));
  // Five empty texts fill positions 0 to 4, so the four arguments pushed next land on 5 to 8,
  // where placeOf looks for them.
  json row = json::array({"", "", "", "", ""});
  for (const QString& a : args) row.push_back(a.toStdString());
  store.addDirectoryRow(row.dump());
  ctx.out << QStringLiteral("added %1 / %2 / %3 (%4)\n").arg(args[0], args[1], args[2], args[3]);
}

void removeBranch(Context& ctx, const QStringList& args) {
  Store& store = ctx.store();
  int removed = 0;
  // The search goes on after a match, as a place may be stored more than once; the type plays no
  // part in the choice.
  for (const DirectoryEntry& e : store.directoryEntries()) {
    if (!samePlace(placeOf(e.rowJson), args)) continue;
    store.removeDirectoryRow(e.position);
    ++removed;
  }
  if (removed == 0) throw AdminError(QStringLiteral("no branch %1 / %2 / %3").arg(args[0], args[1], args[2]));
  ctx.out << QStringLiteral("removed %1 / %2 / %3\n").arg(args[0], args[1], args[2]);
}

}  // namespace

CommandGroup branchCommands() {
  return {QStringLiteral("branches"),
          QStringLiteral("the branch directory the login screen lists"),
          {
              {QStringLiteral("list"), {}, QStringLiteral("every branch, as CSV: state, city, unit, type"), 0, 0,
               listBranches},
              {QStringLiteral("add"), QStringLiteral("STATE CITY UNIT TYPE"),
               QStringLiteral("adds a branch; TYPE is Filial, ZUVO or Franquia"), 4, 4, addBranch},
              {QStringLiteral("remove"), QStringLiteral("STATE CITY UNIT"), QStringLiteral("removes a branch"), 3, 3,
               removeBranch},
          }};
}

}  // namespace facets::service::admin
