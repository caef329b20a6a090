#pragma once
// The profile file: one binary record stream holding one PlayerData object
// (class "FunctionsClass+PlayerData", 50 members). Pure byte handling; the
// callers open, read and write the files.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/pure/player_data.h"

namespace facets {

inline constexpr std::string_view kProfileClassName = "FunctionsClass+PlayerData";
inline constexpr std::string_view kProfileLibraryName =
    "Facets, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::size_t kProfileMemberCount = 50;
// Longest stream the reader takes (up to and including the end record); a
// writer must not store a longer one, it could not be read back.
inline constexpr std::size_t kMaxProfileBytes = 16u * 1024u * 1024u;

enum class ProfileMemberKind { Text, Int32, Boolean };

struct ProfileMemberInfo {
  std::string_view name;
  ProfileMemberKind kind;
};

// The 50 members in stored order: matricula ... mv_tempoAB.
const std::array<ProfileMemberInfo, kProfileMemberCount>& profileMembers();

// Member `index` (0-49, stored order) of a record.
using ProfileMemberRef = std::variant<Text*, std::int32_t*, bool*>;
using ConstProfileMemberRef = std::variant<const Text*, const std::int32_t*, const bool*>;
ProfileMemberRef profileMember(PlayerData& p, std::size_t index);
ConstProfileMemberRef profileMember(const PlayerData& p, std::size_t index);

// The stream of one record. All present empty texts share one string record
// (later ones are references to the first); every non-empty text gets its
// own string record; absent texts are null records.
std::string writeProfile(const PlayerData& p);

// Reads the record of a stream; bytes after the end record are ignored.
// Members are matched by name. On rejection returns nullopt and, when `why`
// is given, sets it to a one-line reason. Malformed UTF-8 in a text is read
// as U+FFFD, so every text of a loaded record is valid UTF-8.
std::optional<PlayerData> readProfile(std::string_view bytes, std::string* why = nullptr);

}  // namespace facets
