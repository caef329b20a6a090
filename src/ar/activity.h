#pragma once
// What the two AR activity screens share: the intro, the two pages with
// their next and back buttons, and leaving with or without booking the
// screen's time.
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

#include "platform/behaviour.h"

namespace facets {

class FunctionsClass;

class ArActivity : public facets::Behaviour {
  Q_OBJECT
  QML_ANONYMOUS
 public:
  using Behaviour::Behaviour;

  Node grp_intro, obj1, obj2, btn_next, btn_back, loading;
  FunctionsClass* Functions = nullptr;
  // Image-tracking data sets; nothing is tracked.
  QString dataSet1 = QStringLiteral("facets"), dataSet2 = QStringLiteral("facets");

  // Resolves the screen's objects and starts the timer.
  void start() override;

  Q_INVOKABLE void goNext();
  Q_INVOKABLE void goBack();
  Q_INVOKABLE void GotoMenu();
  Q_INVOKABLE void Click_RA_menu();
  Q_INVOKABLE void Click_RA1();
  Q_INVOKABLE void clickMonday();
  // Books this screen's time by the add rule, then saves and opens `scene`.
  Q_INVOKABLE void ChangeSAVEData(const QString& scene);

 protected:
  // The screen's time counter in the app state.
  virtual std::int32_t& timeCounter() const = 0;
  // Shows the loading indicator and opens `scene`, booking nothing.
  void leave(const QString& scene);
};

}  // namespace facets
