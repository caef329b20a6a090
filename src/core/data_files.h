#pragma once
// Files of the data folder: names from outside stay plain file names in it,
// and every file is written whole (a temporary file renamed over the old).
#include <QByteArray>
#include <QString>
#include <optional>
#include <string_view>

namespace facets::data_files {

// The full path of `name` in the data folder, or nothing when the name is
// not a plain file name (empty, ".", "..", a folder separator).
std::optional<QString> pathOf(std::string_view name);

// Writes `bytes` as the whole file; false, with `why`, when it cannot.
bool writeWhole(const QString& path, const QByteArray& bytes, QString* why = nullptr);

}  // namespace facets::data_files
