/*
 * Picks the extension from the leading folder alone, so names under those folders must come in
 * without one.
 */
#include "content/shipped_content.h"

namespace facets::content {

QString shippedFile(const QString& resourceName) {
  if (resourceName.startsWith(QLatin1String("fotos/")) || resourceName.startsWith(QLatin1String("icones/")))
    return resourceName + QLatin1String(".png");
  if (resourceName.startsWith(QLatin1String("audio/"))) return resourceName + QLatin1String(".wav");
  return resourceName;
}

}  // namespace facets::content
