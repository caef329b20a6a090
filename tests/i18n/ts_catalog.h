#pragma once
// The messages of a Qt translation file (.ts), by context and source text.
#include <QString>
#include <map>
#include <utility>

namespace facets::testing {

struct TsMessage {
  QString translation;
  bool finished = false;  // neither marked unfinished nor empty
  bool spoken = false;    // marked "//~ spoken" in the source
};

using TsKey = std::pair<QString, QString>;  // context, source
using TsCatalog = std::map<TsKey, TsMessage>;

// Empty when the file cannot be read or is not a translation file.
TsCatalog readTs(const QString& path);

}  // namespace facets::testing
