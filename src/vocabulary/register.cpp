#include "vocabulary/register.h"

#include <QQmlEngine>

namespace facets {

void registerVocabularyTypes() {
  static bool once = false;
  if (once) return;
  once = true;
}

}  // namespace facets
