#pragma once
// The settings screen: app version, current student, logout and profile
// deletion, and the progress exchange with the school. Without a profile
// ("Just explore") the layout offers none of the profile's buttons.
#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/behaviour.h"

namespace facets {

class FunctionsClass;

class Settings : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool hasProfile READ hasProfile CONSTANT)
  Q_PROPERTY(int language READ language CONSTANT)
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

  // The download button: asks before the school's progress replaces this
  // device's; the box's confirm runs the download.
  Q_INVOKABLE void AskDownload();
  Q_INVOKABLE void ConfirmDownload();
  inline static const QString kReplaceQuestion =
      QStringLiteral(QT_TRANSLATE_NOOP("Settings", "Your progress on this device will be replaced by the one saved at school"));

  // The language of the app's texts: 0 the device's, 1 Portuguese,
  // 2 English (platform/language.h). Kept on this device and shown at once:
  // the screen opens again in the new language.
  Q_INVOKABLE void ChooseLanguage(int choice);
  int language() const;

  bool hasProfile() const;

 private:
  void ask(const QString& box, const QString& question);
};

}  // namespace facets
