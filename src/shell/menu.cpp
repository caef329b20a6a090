#include "shell/menu.h"

#include "core/pure/data_model.h"
#include "core/pure/profile_identity.h"
#include "core/pure/text.h"
#include "platform/services.h"
#include "platform/tablet.h"

namespace facets {

void menu::start() {
  btn1 = object(QStringLiteral("btn1"));
  btn2 = object(QStringLiteral("btn2"));
  btn3 = object(QStringLiteral("btn3"));
  btn4 = object(QStringLiteral("btn4"));
  loading = object(QStringLiteral("loading"));

  loading.hide();
  services().analytics->send(QStringLiteral("MenuAcessado"));
  const QSize size = screenSize();
  if (isMenuTabletScreen(size.width(), size.height())) {
    arrangeForTablet(size.width(), size.height());
  } else {
    for (Node* b : {&btn1, &btn2, &btn3, &btn4}) b->child(0).setScale(0.8);
  }
}

void menu::arrangeForTablet(int W, int H) {
  for (Node* b : {&btn1, &btn2, &btn3, &btn4}) {
    b->setScale(0.69);
    b->child(0).setScale(0.8);
  }
  // Integer divisions first, as the layout arithmetic always does.
  const int dx = W / 10 + W / 80;
  btn1.moveBy(dx, H / 15);
  btn2.moveBy(-dx, H / 15);
  btn3.moveBy(dx, H / 4 - H / 45);
  btn4.moveBy(-dx, H / 4 - H / 45);
  btn1.child(0).moveBy(-(W / 15), 0);
  btn3.child(0).moveBy(-(W / 15), 0);
  btn2.child(0).moveBy(W / 15, 0);
  btn4.child(0).moveBy(W / 15, 0);
}

Node menu::buttonOfStep(int step) const {
  switch (step) {
    case 1: return btn1;
    case 2: return btn4;
    case 3: return btn2;
    default: return btn3;
  }
}

void menu::update(float dt) {
  countdown += dt;
  if (!(countdown > 3.0f)) return;
  Node button = buttonOfStep(i);
  button.setParameter("go", 1);
  countdown = 0;
  tasks().start(resetTask(button));
  i = i == 4 ? 1 : i + 1;
}

Task menu::resetTask(Node button) {
  co_await seconds(6);
  button.setParameter("go", 0);
}

Task menu::loadingHideTask() {
  co_await seconds(2);
  loading.hide();
}

void menu::go(const char* event, const char* screen, bool hideLoadingLater) {
  loading.show();
  services().analytics->send(QString::fromLatin1(event));
  if (hideLoadingLater) tasks().start(loadingHideTask());
  loadScreen(QString::fromLatin1(screen));
}

void menu::GotoProgress() { loadScreen(QStringLiteral("my_progress")); }

// As the chooser labels the profile (its first 25 characters), so that the
// colour and initial are the chooser's.
QString menu::student() const {
  const std::string id = identity::forSave(appState());
  if (text::length(id) <= 25) return QString::fromStdString(id);
  return QString::fromStdString(text::left(id, 25)) + QStringLiteral("...");
}

void menu::Govocabulary() { go("GoMyVocabulary", "myvocabulary", false); }
void menu::GoWindowtotheWorld() { go("GoWindowToTheWorld", "windowtotheworld", false); }
void menu::GotoRA() { go("GoAR", "AR-menu", false); }
void menu::GotoCheckpoints() { go("GoCheckPoints", "checkpoints", true); }
void menu::GotoSettings() { go("GoSettings", "settings", true); }

}  // namespace facets
