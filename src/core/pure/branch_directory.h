#pragma once
// The branch directory: its rows, the raw values of the three chained lists
// (state, city, unit) and the entries those lists show.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facets {

// The four values of a directory row that the app reads (positions 5 to 8).
struct BranchRow {
  std::string uf;       // state code
  std::string cidade;   // city
  std::string unidade;  // unit
  std::string tipo;     // branch type: "ZUVO", "Filial" or "Franquia"
};

struct BranchDirectory {
  std::vector<BranchRow> rows;
  // One line per row left out (fewer than nine values, not a list, or a
  // value at positions 5 to 8 that is not text).
  std::vector<std::string> skipped;
};

// Reads the directory answer; nothing when the body is not a JSON array.
std::optional<BranchDirectory> readBranchDirectory(std::string_view body);

// Raw list values, in row order.
std::vector<std::string> statesOf(const std::vector<BranchRow>& rows);
std::vector<std::string> citiesOf(const std::vector<BranchRow>& rows, const std::string& uf);
std::vector<std::string> unitsOf(const std::vector<BranchRow>& rows, const std::string& uf, const std::string& cidade);
// The branch types of every row naming this unit, in row order.
std::vector<std::string> typesOf(const std::vector<BranchRow>& rows, const std::string& uf, const std::string& cidade,
                                 const std::string& unidade);

using TextLess = std::function<bool(const std::string&, const std::string&)>;
// Sorts ascending by `less`. Equal texts end up side by side, and `less` is
// asked only about distinct texts, so a list of many repeated values costs
// little more than its distinct ones.
void sortTexts(std::vector<std::string>& values, const TextLess& less);

// A list's entries from its sorted raw values: the prompt, each value that
// differs from the one before it (the first is compared with the empty
// text), then a single space.
std::vector<std::string> listEntries(const std::vector<std::string>& sorted, const std::string& prompt);

}  // namespace facets
