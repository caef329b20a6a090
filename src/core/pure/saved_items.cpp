/*
 * Turns saved item text into records and back. Reading parses without exceptions, then checks the
 * wrapper and each item in turn; the first mismatch rejects the whole text, and its reason travels
 * back through the optional `why`. Writing builds the same wrapper with keys in a fixed order. A
 * separate helper reads rotation texts as integers.
 */
#include "core/pure/saved_items.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace facets {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

bool readId(const json& item, std::int32_t& out) {
  const auto it = item.find("id");
  if (it == item.end()) return true;
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    // An unsigned value above the int64 maximum would wrap when read as int64:
    // 18446744073709551615 would become -1 and pass the range check below.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
      return false;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return false;
    out = std::int32_t(v);
    return true;
  }
  if (it->is_number_float()) {
    const double d = it->get<double>();
    // 3.0 is accepted as 3 and 3.5 is refused. The range is tested before the cast because
    // converting an out-of-range double to an integer is undefined.
    if (std::trunc(d) != d || d < std::numeric_limits<std::int32_t>::min() ||
        d > std::numeric_limits<std::int32_t>::max())
      return false;
    out = std::int32_t(d);
    return true;
  }
  return false;
}

// A missing key succeeds and leaves `out` untouched, so the record keeps its default; a null value
// is present but not a string, so it fails.
bool readText(const json& item, const char* key, std::string& out) {
  const auto it = item.find(key);
  if (it == item.end()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Returns false in every case, so a caller can record the reason and leave in one statement; `why`
// may be null.
bool fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return false;
}

std::optional<std::vector<MyClass>> none(std::string* why, std::string reason) {
  fail(why, std::move(reason));
  return std::nullopt;
}

bool readItem(const json& item, MyClass& out, std::string* why) {
  if (!item.is_object()) return fail(why, "an item is not an object");
  if (!readId(item, out.id)) return fail(why, "an item's \"id\" is not a 32-bit whole number");
  for (auto [key, field] : {std::pair{"tipo", &out.tipo}, {"imagem", &out.imagem}, {"texto", &out.texto},
                            {"audio", &out.audio}, {"rotacao", &out.rotacao}})
    if (!readText(item, key, *field)) return fail(why, std::string("an item's \"") + key + "\" is not a text");
  return true;
}

}  // namespace

std::optional<std::vector<MyClass>> JsonHelper::FromJson(std::string_view text, std::string* why) {
  // With exceptions turned off, malformed text yields a discarded value, which must be tested
  // before anything else.
  const json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded()) return none(why, "not JSON");
  if (!doc.is_object()) return none(why, "not a JSON object");
  const auto items = doc.find("Items");
  if (items == doc.end() || !items->is_array()) return none(why, "no \"Items\" array");
  std::vector<MyClass> out;
  out.reserve(items->size());
  for (const json& item : *items) {
    MyClass record;
    if (!readItem(item, record, why)) return std::nullopt;
    out.push_back(std::move(record));
  }
  return out;
}

std::string JsonHelper::ToJson(const std::vector<MyClass>& items, bool prettyPrint) {
  // ordered_json keeps insertion order, so the assignments below set the key order in the text;
  // plain json would sort the keys.
  ordered_json array = ordered_json::array();
  for (const MyClass& r : items) {
    ordered_json item;
    item["id"] = r.id;
    item["tipo"] = r.tipo;
    item["imagem"] = r.imagem;
    item["texto"] = r.texto;
    item["audio"] = r.audio;
    item["rotacao"] = r.rotacao;
    array.push_back(std::move(item));
  }
  ordered_json wrapper;
  wrapper["Items"] = std::move(array);
  // A byte that is not UTF-8 is written as U+FFFD instead of failing.
  return wrapper.dump(prettyPrint ? 4 : -1, ' ', false, ordered_json::error_handler_t::replace);
}

int rotationDegrees(std::string_view rotacao) {
  int value = 0;
  const auto* end = rotacao.data() + rotacao.size();
  // from_chars takes no leading space or plus sign, and `ptr` must reach the end: "-90" gives -90,
  // while "90x" and "" give 0.
  const auto [ptr, ec] = std::from_chars(rotacao.data(), end, value);
  return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace facets
