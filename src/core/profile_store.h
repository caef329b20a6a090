#pragma once
// Profile files in the data folder: "userinfo_" + identifier + ".dat".
#include <QString>
#include <optional>
#include <string>

#include "core/pure/player_data.h"

namespace facets::profile_store {

// The profile file of `id` in the data folder: "userinfo_" + id + ".dat".
// Nothing when `id` could name anything but a plain file of that folder.
[[nodiscard]] std::optional<QString> fileFor(const QString& dataDir, const std::string& id);

// Writes the whole file to a temporary one and renames it over the old file.
// Returns false, with `why`, when the file could not be written.
[[nodiscard]] bool write(const QString& path, const PlayerData& data, QString* why = nullptr);

enum class ReadResult { Ok, Missing, Unreadable };
// Reads one profile record; a file that is not one leaves `out` untouched.
[[nodiscard]] ReadResult read(const QString& path, PlayerData& out, QString* why = nullptr);

}  // namespace facets::profile_store
