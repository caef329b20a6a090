#pragma once
// The profile chooser: one button per stored profile.
#include <QtQml/qqmlregistration.h>
#include <array>

#include "platform/behaviour.h"

namespace facets {

class FunctionsClass;

class selectusers : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(SelectUsers)
 public:
  using Behaviour::Behaviour;

  int array_tamanho = 0;
  std::array<Node, 100> users;
  FunctionsClass* Functions = nullptr;

  void start() override;

  Q_INVOKABLE void chamaUser(int i);
  Q_INVOKABLE void GotoLogin();
  Q_INVOKABLE void GotoMenu();

  // Height of the list's content area for `count` profiles, in layout units.
  static int contentHeightFor(int count) { return count / 6 * 2048 + 1024 + 200; }
  // A button's label: the identifier, cut to 25 characters and "...".
  static QString labelFor(const QString& id);

 private:
  void buildList();
};

}  // namespace facets
