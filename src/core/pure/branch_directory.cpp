/*
 * Turns the directory's JSON into rows and then into the texts of the chained lists. The parser
 * drives DirectoryReader, which keeps only its nesting depth and the current row, and appends to
 * the caller's BranchDirectory. The list functions filter those rows by the choices made so far
 * and keep duplicates; sortTexts then brings equal texts together, which listEntries relies on to
 * drop repeats.
 */
#include "core/pure/branch_directory.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <unordered_map>

namespace facets {
namespace {

constexpr std::size_t kRowValues = 9;
// Positions count from 0, so 5 to 8 fill read_[0] to read_[3]: the city, at position 6, lands in
// read_[1].
constexpr std::size_t kFirstRead = 5;

std::string skipLine(std::size_t index, const std::string& why) {
  return "row " + std::to_string(index) + " skipped: " + why;
}

// Reads the rows straight from the parser's events, without building the
// whole document first: a large directory costs one pass and little memory.
class DirectoryReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit DirectoryReader(BranchDirectory& out) : out_(out) {}
  bool isArray() const { return topIsArray_; }

  bool null() override { return scalar(nullptr); }
  bool boolean(bool) override { return scalar(nullptr); }
  bool number_integer(number_integer_t) override { return scalar(nullptr); }
  bool number_unsigned(number_unsigned_t) override { return scalar(nullptr); }
  bool number_float(number_float_t, const string_t&) override { return scalar(nullptr); }
  bool string(string_t& value) override { return scalar(&value); }
  bool binary(binary_t&) override { return scalar(nullptr); }
  bool key(string_t&) override { return true; }
  // Returning false makes sax_parse fail without an exception, and the rows collected so far are
  // dropped with it.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

  bool start_array(std::size_t) override {
    if (depth_ == 0) topIsArray_ = true;
    if (depth_ == 1) {
      // The counters restart here because an object standing in place of a row also moves them.
      // read_ needs no clearing: a row is kept only if all four slots were overwritten with text.
      inRow_ = true;
      values_ = 0;
      notText_ = 0;
    }
    if (depth_ == 2) scalar(nullptr);  // a list inside a row is one value
    ++depth_;
    return true;
  }
  bool end_array() override {
    if (--depth_ == 1 && inRow_) endRow();
    return true;
  }
  bool start_object(std::size_t) override {
    if (depth_ == 0) return false;      // the document is not a list
    if (depth_ == 2) scalar(nullptr);   // an object inside a row is one value
    ++depth_;
    return true;
  }
  bool end_object() override {
    // The closing brace reports the object once, and index_ still advances so that later rows keep
    // their true position.
    if (--depth_ == 1) out_.skipped.push_back(skipLine(index_++, "not a list of values"));
    return true;
  }

 private:
  bool scalar(string_t* text) {
    if (depth_ == 0) return false;  // the document is not a list
    if (depth_ == 1) {
      out_.skipped.push_back(skipLine(index_++, "not a list of values"));
    } else if (depth_ == 2) {
      // Values outside positions 5 to 8 are only counted, so their type does not matter and extra
      // values at the end do no harm.
      if (values_ >= kFirstRead && values_ < kRowValues) {
        if (text)
          read_[values_ - kFirstRead] = std::move(*text);
        else if (!notText_)
          notText_ = values_;
      }
      ++values_;
    }
    return true;
  }
  void endRow() {
    inRow_ = false;
    // Taken before the row is judged, so kept and skipped rows are numbered alike, from 0.
    const std::size_t index = index_++;
    if (values_ < kRowValues)
      out_.skipped.push_back(skipLine(index, std::to_string(values_) + " values, fewer than nine"));
    else if (notText_)
      out_.skipped.push_back(skipLine(index, "the value at position " + std::to_string(notText_) + " is not text"));
    else
      out_.rows.push_back({std::move(read_[0]), std::move(read_[1]), std::move(read_[2]), std::move(read_[3])});
  }

  BranchDirectory& out_;
  // Lists and objects open around the current event: 1 is inside the document, 2 inside a row.
  // Scalars at 3 or deeper are ignored, since their container was already counted as one value.
  std::size_t depth_ = 0;
  bool topIsArray_ = false;
  bool inRow_ = false;
  std::size_t index_ = 0;    // the row's position in the document
  std::size_t values_ = 0;   // values of the row so far
  // Zero can mean "none" because position 0 is never read.
  std::size_t notText_ = 0;  // first read position that is not text, or 0
  std::string read_[kRowValues - kFirstRead];
};

}  // namespace

std::optional<BranchDirectory> readBranchDirectory(std::string_view body) {
  BranchDirectory out;
  DirectoryReader reader(out);
  // One failed parse refuses the whole body, while a bad row only adds a line to `skipped`.
  if (!nlohmann::json::sax_parse(body, &reader) || !reader.isArray()) return std::nullopt;
  return out;
}

std::vector<std::string> statesOf(const std::vector<BranchRow>& rows) {
  std::vector<std::string> out;
  out.reserve(rows.size());
  for (const BranchRow& r : rows) out.push_back(r.uf);
  return out;
}

std::vector<std::string> citiesOf(const std::vector<BranchRow>& rows, const std::string& uf) {
  std::vector<std::string> out;
  for (const BranchRow& r : rows)
    if (r.uf == uf) out.push_back(r.cidade);
  return out;
}

// The state is compared too, which keeps cities of the same name in different states apart.
std::vector<std::string> unitsOf(const std::vector<BranchRow>& rows, const std::string& uf, const std::string& cidade) {
  std::vector<std::string> out;
  for (const BranchRow& r : rows)
    if (r.uf == uf && r.cidade == cidade) out.push_back(r.unidade);
  return out;
}

std::vector<std::string> typesOf(const std::vector<BranchRow>& rows, const std::string& uf, const std::string& cidade,
                                 const std::string& unidade) {
  std::vector<std::string> out;
  for (const BranchRow& r : rows)
    if (r.uf == uf && r.cidade == cidade && r.unidade == unidade) out.push_back(r.tipo);
  return out;
}

void sortTexts(std::vector<std::string>& values, const TextLess& less) {
  // Count each distinct text, sort the distinct ones, then lay the counts out.
  std::unordered_map<std::string, std::size_t> counts;
  std::vector<std::string> distinct;
  for (std::string& v : values) {
    // The map copies the text as its key, so moving `v` into `distinct` afterwards is harmless.
    // SP, RJ, SP gives counts SP 2 and RJ 1, and ends as RJ, SP, SP.
    auto [it, added] = counts.try_emplace(v, 0);
    ++it->second;
    if (added) distinct.push_back(std::move(v));
  }
  // Different texts that `less` ranks as equal keep the order in which they first appeared.
  std::stable_sort(distinct.begin(), distinct.end(), less);
  values.clear();
  for (const std::string& d : distinct) values.insert(values.end(), counts[d], d);
}

std::vector<std::string> listEntries(const std::vector<std::string>& sorted, const std::string& prompt) {
  std::vector<std::string> out{prompt};
  std::string_view previous;
  for (const std::string& v : sorted) {
    // Only neighbours are compared, hence the need for sorted input: RJ, SP, SP adds RJ and SP
    // once each. An empty text at the front is left out.
    if (v != previous) out.push_back(v);
    previous = v;
  }
  out.emplace_back(" ");
  return out;
}

}  // namespace facets
