/*
 * Parses the links answer and fills in the student's number and e-mail, one pair of links per
 * pass. The first missing or non-text link refuses the whole answer, so a caller never gets a
 * partly filled Links.
 */
#include "core/pure/checkpoint_links.h"

namespace facets::checkpoint_links {

std::string fill(std::string templ, const std::string& value) {
  static const std::string var = "@VAR@";
  // The search resumes after the inserted value, so a value that itself holds "@VAR@" is not
  // expanded again and the loop ends.
  for (std::size_t at = templ.find(var); at != std::string::npos; at = templ.find(var, at + value.size()))
    templ.replace(at, var.size(), value);
  return templ;
}

std::optional<Links> personalise(std::string_view body, const std::string& matricula, const std::string& email,
                                 std::string* why) {
  const auto refuse = [&](const char* reason) -> std::optional<Links> {
    if (why) *why = reason;
    return std::nullopt;
  };
  Links links;
  links.document = nlohmann::json::parse(body, nullptr, false);
  if (!links.document.is_array() || links.document.empty()) return refuse("the answer is not a JSON array of one object");
  const nlohmann::json& o = links.document[0];
  if (!o.is_object()) return refuse("the first element is not an object");
  for (int k = 0; k < 4; ++k) {
    const std::string n = std::to_string(k + 1);
    const auto m = o.find("facets1-link" + n + "-matricula");
    const auto e = o.find("facets1-link" + n + "-email");
    // Types are checked first because get<std::string>() throws on a value that is not text.
    if (m == o.end() || e == o.end() || !m->is_string() || !e->is_string())
      return refuse("a link is missing or not a text");
    links.byNumber[std::size_t(k)] = fill(m->get<std::string>(), matricula);
    links.byEmail[std::size_t(k)] = fill(e->get<std::string>(), email);
  }
  return links;
}

}  // namespace facets::checkpoint_links
