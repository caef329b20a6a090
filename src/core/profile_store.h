#pragma once
// Profile files in the data folder: "userinfo_" + identifier + ".dat".
#include <QString>
#include <optional>
#include <string>

#include "core/pure/player_data.h"

namespace facets::profile_store {

// Full path of the profile file of `id`.
QString pathFor(const QString& dataDir, const std::string& id);

// An identifier is used only as part of a file name inside the data folder.
bool isSafeId(const std::string& id);

// Writes the whole file to a temporary one and renames it over the old file.
// Returns false, with `why`, when the file could not be written.
bool write(const QString& path, const PlayerData& data, QString* why = nullptr);

enum class ReadResult { Ok, Missing, Unreadable };
// Reads one profile record; a file that is not one leaves `out` untouched.
ReadResult read(const QString& path, PlayerData& out, QString* why = nullptr);

}  // namespace facets::profile_store
