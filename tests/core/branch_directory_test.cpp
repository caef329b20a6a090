// The branch directory: reading rows, the raw list values and list entries.
#include "core/pure/branch_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace facets {
namespace {

using Texts = std::vector<std::string>;

// Builds one row of ten values: filler at positions 0 to 4, the four texts at 5 to 8 and one value
// more, which a row may have. The texts go in unescaped, so they must not hold quotes or
// backslashes.
std::string row(const char* uf, const char* cidade, const char* unidade, const char* tipo) {
  return std::string("[1,\"X1\",\"Rua A, 1\",\"00000-000\",\"(11) 0000-0000\",\"") + uf + "\",\"" + cidade +
         "\",\"" + unidade + "\",\"" + tipo + "\",\"x@escola.example\"]";
}

TEST(BranchDirectoryTest, ReadsPositionsFiveToEightAndSkipsIncompleteRows) {
  const std::string body = "[" + row("SP", "São Paulo", "Moema", "Filial") + "," +
                           R"([1,2,3,4,5,"SP","Campinas","Centro"],)" +          // eight values
                           R"([1,2,3,4,5,"SP",7,"Centro","ZUVO"],)" +            // a number at 6
                           R"([1,2,3,4,5,"SP","Campinas","Centro",null],)" +     // null at 8
                           R"({"uf":"SP"},)" +                                   // not a row
                           R"([1,2,3,4,5,"SP",["Campinas"],"Centro","ZUVO"],)" + // a list at 6
                           R"([1,{"id":[7,8]},[3],4,5,"MT","Cuiabá","Centro","Filial",{}],)" +
                           R"([null,null,null,null,null,"GO","Goiânia","Setor Bueno","Franquia"]])";
  const auto d = readBranchDirectory(body);
  ASSERT_TRUE(d);
  // Of the eight rows in the body, numbers 0, 6 and 7 are complete; the five between them are
  // skipped without spoiling the rest.
  ASSERT_EQ(d->rows.size(), 3u);
  EXPECT_EQ(d->rows[0].uf, "SP");
  EXPECT_EQ(d->rows[0].cidade, "São Paulo");
  EXPECT_EQ(d->rows[0].unidade, "Moema");
  EXPECT_EQ(d->rows[0].tipo, "Filial");
  EXPECT_EQ(d->rows[1].cidade, "Cuiabá");  // lists and objects before position 5 are values too
  EXPECT_EQ(d->rows[2].cidade, "Goiânia");
  // The messages count rows and positions from 0 and number a row by its place in the body, not
  // among the rows kept.
  EXPECT_EQ(d->skipped, (Texts{"row 1 skipped: 8 values, fewer than nine",
                               "row 2 skipped: the value at position 6 is not text",
                               "row 3 skipped: the value at position 8 is not text",
                               "row 4 skipped: not a list of values",
                               "row 5 skipped: the value at position 6 is not text"}));
}

// Unlike a faulty row, a fault in the body as a whole costs the entire directory: a cut-off list,
// a byte that is not UTF-8, or text after the closing bracket.
TEST(BranchDirectoryTest, ABodyThatIsNotAnArrayIsNoDirectory) {
  for (const char* body : {"", "{}", "{\"rows\":[]}", "\"[]\"", "[1,2", "null", "7", "<html>502</html>", "[\xff]",
                           "[[1,2,3,4,5,\"SP\",\"A\",\"B\",\"ZUVO\"]] trailing"})
    EXPECT_FALSE(readBranchDirectory(body)) << body;
  // An empty list is a valid directory without rows, which callers can tell from no directory at
  // all.
  const auto empty = readBranchDirectory("[]");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->rows.empty());
}

TEST(BranchDirectoryTest, RawValuesFollowRowOrderAndMatchTextExactly) {
  const std::vector<BranchRow> rows{{"SP", "Campinas", "Centro", "Filial"},
                                    {"RJ", "Niterói", "Icaraí", "ZUVO"},
                                    {"SP", "São Paulo", "Moema", "Franquia"},
                                    {"sp", "Santos", "Gonzaga", "Filial"},
                                    {"SP", "Campinas", "Cambuí", "ZUVO"},
                                    {"SP", "Campinas", "Centro", "Franquia"}};
  // One value for each row, repeats included; removing them is left to listEntries(). "sp" stays
  // apart from "SP".
  EXPECT_EQ(statesOf(rows), (Texts{"SP", "RJ", "SP", "sp", "SP", "SP"}));
  EXPECT_EQ(citiesOf(rows, "SP"), (Texts{"Campinas", "São Paulo", "Campinas", "Campinas"}));
  // A single space is also what closes every list of entries; choosing it matches no row here and
  // gives an empty list.
  EXPECT_EQ(citiesOf(rows, " "), Texts{});
  // Centro comes twice because two rows differ only in their type, which the next line then lists.
  EXPECT_EQ(unitsOf(rows, "SP", "Campinas"), (Texts{"Centro", "Cambuí", "Centro"}));
  EXPECT_EQ(typesOf(rows, "SP", "Campinas", "Centro"), (Texts{"Filial", "Franquia"}));
  // The text of a prompt is treated like any other value that no row holds.
  EXPECT_EQ(typesOf(rows, "SP", "Campinas", "Selecione uma Unidade"), Texts{});
}

TEST(BranchDirectoryTest, SortingAsksOnlyAboutDistinctTextsAndKeepsEveryCopy) {
  Texts values;
  // Gives 334 times "b" and 333 times each "c" and "a".
  for (int i = 0; i < 1000; ++i) values.push_back(i % 3 == 0 ? "b" : i % 3 == 1 ? "c" : "a");
  int asked = 0;
  sortTexts(values, [&asked](const std::string& x, const std::string& y) {
    ++asked;
    // The comparison must never be handed two equal texts, so copies have to be grouped before
    // sorting.
    EXPECT_NE(x, y);
    return x < y;
  });
  // Three distinct texts form three pairs, each asked about at most in both directions: 3 × 2 = 6,
  // however many copies there are.
  EXPECT_LE(asked, 6);
  ASSERT_EQ(values.size(), 1000u);
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_EQ(std::count(values.begin(), values.end(), "a"), 333);
}

TEST(BranchDirectoryTest, EntriesArePromptDistinctValuesAndASpace) {
  // The input is already sorted, so equal texts stand side by side. The prompt comes first and a
  // space last, even with no values; a space among the values is kept as an entry of its own.
  struct Case {
    Texts sorted;
    Texts entries;
  };
  for (const Case& c : {
           Case{{}, {"Selecione", " "}},
           Case{{"AC", "AC", "BA", "SP", "SP", "SP"}, {"Selecione", "AC", "BA", "SP", " "}},
           Case{{"", "", "GO"}, {"Selecione", "GO", " "}},   // an empty value is never an entry
           Case{{" ", "AC"}, {"Selecione", " ", "AC", " "}},
       }) {
    EXPECT_EQ(listEntries(c.sorted, "Selecione"), c.entries);
  }
}

}  // namespace
}  // namespace facets
