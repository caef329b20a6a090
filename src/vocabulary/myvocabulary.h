#pragma once
// "myvocabulary": the card menu. It copies the shipped content database to
// "db" in the data folder, keeps the parsed cards in the app state and shows
// one button per card.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <array>

#include "platform/behaviour.h"

namespace facets {

class FunctionsClass;

class vocabulary : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Vocabulary)
 public:
  using Behaviour::Behaviour;

  // The menu's card slots, one per card time counter.
  static constexpr int kMaxCards = 28;

  FunctionsClass* Functions = nullptr;
  Node Grupo;  // the card template
  Node Top;
  std::array<Node, kMaxCards> grp;
  Node loading;
  QString path;        // the local copy "db"
  QString jsonString;  // its text

  void start() override;

  Q_INVOKABLE void PreencheMenu();
  Q_INVOKABLE void GotoClassroomObjects(int i);
  Q_INVOKABLE void GotoMenu();

 private:
  Task prepareBoard();
  bool copyDatabase();
  void addCard(int i, const QString& title, const QString& foto);
};

}  // namespace facets
