#pragma once
// Files written whole: the bytes go to a temporary file beside the target,
// which replaces the target only once every byte is written and flushed to
// the disk. When anything fails (a full disk, a folder that cannot be
// written) the old file stays as it was and `why` gets the system's reason.
#include <QByteArrayView>
#include <QString>

namespace facets::whole_file {

[[nodiscard]] bool write(const QString& path, QByteArrayView bytes, QString* why = nullptr);

// Copies the file `source` to `target`, which must not exist yet.
[[nodiscard]] bool copy(const QString& source, const QString& target, QString* why = nullptr);

}  // namespace facets::whole_file
