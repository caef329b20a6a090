#include "ar/detecta_ar.h"

namespace facets {

void DetectaAR::update(float) {
  if (seen_ || !host().shown()) return;
  seen_ = true;
  object(QStringLiteral("btn_next")).show();
}

}  // namespace facets
