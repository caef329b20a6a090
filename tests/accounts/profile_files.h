#pragma once
// Writes profile files for tests, through the app's own writer.
#include <QFile>
#include <QString>

#include "core/pure/data_model.h"
#include "core/pure/player_data.h"
#include "core/pure/profile_format.h"

namespace facets::testing {

inline void writeProfileFile(const QString& path, const DataModel& state) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  const std::string bytes = writeProfile(PlayerData::from(state));
  f.write(bytes.data(), qint64(bytes.size()));
}

}  // namespace facets::testing
