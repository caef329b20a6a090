#pragma once
// "my_progress": the student's own progress, read from the app state that
// the profile fills: the lesson's stamps, the vocabulary cards opened with
// stars by time, the 3D activities done, the checkpoints opened on this
// device and the minutes of each activity.
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

class myprogress : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(MyProgress)
  Q_PROPERTY(QString student READ student CONSTANT)
  Q_PROPERTY(QVariantList stamps READ stamps CONSTANT)
  Q_PROPERTY(QVariantList cards READ cards CONSTANT)  // {title, stars}
  Q_PROPERTY(int arDone READ arDone CONSTANT)
  Q_PROPERTY(int arTotal READ arTotal CONSTANT)
  Q_PROPERTY(int checkpoints READ checkpoints CONSTANT)
  Q_PROPERTY(QVariantList minutes READ minutes CONSTANT)  // vocabulary, lesson, 3D
 public:
  using Behaviour::Behaviour;

  QString student() const;
  QVariantList stamps() const;
  QVariantList cards() const;
  int arDone() const;
  int arTotal() const;
  int checkpoints() const;
  QVariantList minutes() const;

  Q_INVOKABLE void GotoMenu();
};

}  // namespace facets
