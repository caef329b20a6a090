#pragma once
// The second AR activity ("AR2").
#include "ar/activity.h"

namespace facets {

class RA2 : public facets::ArActivity {
  Q_OBJECT
  QML_NAMED_ELEMENT(RA2)
 public:
  using ArActivity::ArActivity;

  // Starts the timer and the (empty) load of the external files.
  void start() override;

  // Hides the intro; the first page is already shown behind it.
  Q_INVOKABLE void closeIntro();

 protected:
  std::int32_t& timeCounter() const override;

 private:
  Task loadExternalFiles();
};

}  // namespace facets
