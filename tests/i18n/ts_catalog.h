#pragma once
// The messages of a Qt translation file (.ts), by context and source text.
#include <QString>
#include <QStringList>
#include <map>
#include <utility>

namespace facets::testing {

struct TsMessage {
  QString translation;  // of a plural message: its last form
  QStringList forms;    // a plural (numerus) message's forms, one per count class
  bool numerus = false;
  bool finished = false;  // neither marked unfinished nor empty, nor any form empty
  bool spoken = false;    // marked "//~ spoken" in the source
  // The texts it can show: the translation, or each plural form.
  QStringList texts() const { return numerus ? forms : QStringList{translation}; }
};

using TsKey = std::pair<QString, QString>;  // context, source
using TsCatalog = std::map<TsKey, TsMessage>;

// Empty when the file cannot be read or is not a translation file.
TsCatalog readTs(const QString& path);

}  // namespace facets::testing
