#pragma once
// The boot screen: on its first frame starts the check task, which opens
// `nextScene` one second later.
#include <QtQml/qqmlregistration.h>
#include <QString>

#include "platform/behaviour.h"

namespace facets {

class initial : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Initial)
  Q_PROPERTY(QString nextScene MEMBER nextScene)
  Q_PROPERTY(bool replacefiles MEMBER replacefiles)
 public:
  using Behaviour::Behaviour;

  QString nextScene = QStringLiteral("intro");
  bool obbisok = false;
  bool loading = false;
  bool replacefiles = false;

  void update(float dt) override;

  Q_INVOKABLE void CheckSetUp();
  Q_INVOKABLE void StartApp();
  // Copies one shipped file (path relative to the shipped content) into the
  // data folder.
  Task PullStreamingAssetFromObb(QString sapath);

 private:
  Task checkTask();
};

}  // namespace facets
