#pragma once
// Small behaviours of the scenes: the tap logger and the empty photo
// behaviour.
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

// Writes the name of each object tapped in its 3D view to the log; with a
// `caption` text object beside the view, also shows the name there for a
// moment.
class CkickManager : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;
  void start() override;
  void tappedOn(const Node& object);

 private:
  Task hideCaption(int shownAt);
  int captions_ = 0;
};

// No reaction.
class PhotoCp : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
 public:
  using Behaviour::Behaviour;
};

}  // namespace facets
