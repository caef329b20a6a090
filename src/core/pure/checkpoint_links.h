#pragma once
// The links document of the checkpoints screen: one object of eight texts
// whose "@VAR@" becomes the student's number or e-mail.
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace facets::checkpoint_links {

struct Links {
  nlohmann::json document;              // the parsed answer
  std::array<std::string, 4> byNumber;  // link1_m ... link4_m
  std::array<std::string, 4> byEmail;   // link1_e ... link4_e
};

// Refuses (nullopt, reason in *why) an answer that is not a JSON array whose
// first element is an object with the eight texts.
std::optional<Links> personalise(std::string_view body, const std::string& matricula, const std::string& email,
                                 std::string* why);

// Every "@VAR@" of `templ` replaced by `value`.
std::string fill(std::string templ, const std::string& value);

}  // namespace facets::checkpoint_links
