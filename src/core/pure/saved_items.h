#pragma once
// The student's own vocabulary items and their saved text (the app state's
// PlayerCards_Array): a wrapper object {"Items": [...]} whose items carry the
// keys "id", "tipo", "imagem", "texto", "audio" and "rotacao", in this order.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facets {

// One item of the student's own.
struct MyClass {
  std::int32_t id = 0;   // the card it belongs to
  std::string tipo;      // "1" for every stored item
  std::string imagem;    // picture file name in the data folder
  std::string texto;     // the word
  std::string audio;     // recording base name, "" when none
  std::string rotacao;   // "0", "180", "-90" or "90"
};

struct JsonHelper {
  // The Items of a wrapper text, or nothing (with `why`) when the text is not
  // one: not JSON, no "Items" array, an item that is not an object or a key
  // of the wrong type. Missing keys read as 0 and "".
  static std::optional<std::vector<MyClass>> FromJson(std::string_view json, std::string* why = nullptr);
  // The wrapper text of `items`; pretty-printed with line breaks and
  // indentation when asked.
  static std::string ToJson(const std::vector<MyClass>& items, bool prettyPrint = false);
};

// The integer value of a rotation text; 0 when it is not a whole number.
int rotationDegrees(std::string_view rotacao);

}  // namespace facets
