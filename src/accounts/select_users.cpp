#include "accounts/select_users.h"

#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "core/pure/profile_identity.h"
#include "core/pure/text.h"

namespace facets {

QString selectusers::labelFor(const QString& id) {
  const std::string utf8 = id.toStdString();
  if (text::length(utf8) <= 25) return id;
  return QString::fromStdString(text::left(utf8, 25)) + QStringLiteral("...");
}

void selectusers::start() {
  // Nobody is signed in while the list is shown.
  identity::forgetStudent(appState());
  Functions = component<FunctionsClass>();
  buildList();
}

void selectusers::buildList() {
  const DataModel& m = appState();
  array_tamanho = 0;
  for (const Text& slot : m.users)
    if (text::length(slot) >= 1) ++array_tamanho;

  Node list = object(QStringLiteral("UserList"));
  list.child(0).setContentHeight(contentHeightFor(array_tamanho));
  list.setVerticalScroll(1);

  Node modelo = object(QStringLiteral("Modelo_user"));
  Node btns = object(QStringLiteral("btns"));
  const QSize size = screenSize();
  for (int i = 0; i < array_tamanho; ++i) {
    Node copy = modelo.instantiate(Node(), QPointF(size.width() / 2 + 20, size.height() / 4));
    users[std::size_t(i)] = copy;
    copy.setParent(btns);
    copy.setName(QStringLiteral("user") + QString::number(i));
    const Text& id = m.users[std::size_t(i)];
    if (!id) continue;
    copy.child(0).setText(labelFor(QString::fromStdString(*id)));
    copy.setScale(1);
    copy.onClicked(this, [this, i] { chamaUser(i); });
  }
}

void selectusers::chamaUser(int i) {
  DataModel& m = appState();
  if (i < 0 || i >= int(m.users.size()) || !m.users[std::size_t(i)]) return;
  const std::string id = *m.users[std::size_t(i)];
  // Both fields, so that nothing of an earlier student picks the file.
  const bool isEmail = id.find('@') != std::string::npos;
  m.email = isEmail ? id : std::string();
  m.matricula = isEmail ? std::string() : id;
  if (Functions) Functions->Load();
  loadScreen(QStringLiteral("menu"));
}

void selectusers::GotoLogin() {
  object(QStringLiteral("loading")).show();
  loadScreen(QStringLiteral("login"));
}

void selectusers::GotoMenu() {
  object(QStringLiteral("loading")).show();
  loadScreen(QStringLiteral("menu"));
}

}  // namespace facets
