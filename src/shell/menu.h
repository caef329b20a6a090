#pragma once
// The main menu: four animated activity buttons and the settings entry.
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class menu : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Menu)
  // Who is signed in (the identifier the chooser shows), "" when exploring.
  Q_PROPERTY(QString student READ student CONSTANT)
 public:
  using Behaviour::Behaviour;

  Node btn1, btn2, btn3, btn4;
  Node loading;
  float countdown = 0;
  int i = 1;

  void start() override;
  void update(float dt) override;

  Q_INVOKABLE void Govocabulary();
  Q_INVOKABLE void GoWindowtotheWorld();
  Q_INVOKABLE void GotoRA();
  Q_INVOKABLE void GotoCheckpoints();
  Q_INVOKABLE void GotoSettings();
  Q_INVOKABLE void GotoProgress();

  QString student() const;

  // The menu's tablet widths.

 private:
  void go(const char* event, const char* screen, bool hideLoadingLater);
  Node buttonOfStep(int step) const;
  Task resetTask(Node button);
  Task loadingHideTask();
  void arrangeForTablet(int w, int h);
};

}  // namespace facets
