#pragma once
// The settings screen: app version, current student, logout and profile
// deletion.
#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/behaviour.h"

namespace facets {

class FunctionsClass;

class Settings : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;

  QString meu_id;
  QString filePath;
  FunctionsClass* Functions = nullptr;

  void start() override;

  Q_INVOKABLE void DeleteFnc();
  Q_INVOKABLE void AskUser(const QString& question);
  Q_INVOKABLE void OK_clicked();
  Q_INVOKABLE void LogoutFnc();
  Q_INVOKABLE void VoltaItens();
};

}  // namespace facets
