#include "vocabulary/register.h"

#include <QQmlEngine>

#include "vocabulary/classroom_objs.h"
#include "vocabulary/vocabulary.h"

namespace facets {

void registerVocabularyTypes() {
  static bool once = false;
  if (once) return;
  once = true;
  // QML type names must start with a capital letter.
  qmlRegisterType<vocabulary>("Facets", 1, 0, "Vocabulary");
  qmlRegisterType<classroomObjs>("Facets", 1, 0, "ClassroomObjs");
}

}  // namespace facets
