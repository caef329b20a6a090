#include "vocabulary/myvocabulary.h"

#include <QFile>
#include <nlohmann/json.hpp>

#include "content/shipped_content.h"
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/whole_file.h"
#include "vocabulary/json_fields.h"
#include "vocabulary/shipped_content.h"

namespace facets {

void vocabulary::start() {
  Functions = component<FunctionsClass>();
  Grupo = object(QStringLiteral("Grupo"));
  Top = object(QStringLiteral("Top"));
  loading = object(QStringLiteral("loading"));
  loading.hide();
  PreencheMenu();
  tasks().start(prepareBoard());
}

// Once the menu is on screen, the board's layout is compiled ahead of a tap.
Task vocabulary::prepareBoard() {
  co_await nextFrame();
  if (Stage* stage = Stage::instance()) stage->prepare(QStringLiteral("classroomObjects"));
}

// Writes the shipped database to the data folder and reads the copy back.
bool vocabulary::copyDatabase() {
  QString why;
  const std::optional<QByteArray> bytes = shipped::read(QString::fromLatin1(content::kDatabaseFile), &why);
  if (!bytes) {
    log::write(QStringLiteral("<facets>content database unreadable: ") + why);
    return false;
  }
  path = services().dataDir + QStringLiteral("/db");
  if (!whole_file::write(path, *bytes, &why)) {
    log::write(QStringLiteral("<facets>could not write %1: %2").arg(path, why));
    jsonString = QString::fromUtf8(*bytes);
    return true;
  }
  QFile copy(path);
  jsonString = copy.open(QIODevice::ReadOnly) ? QString::fromUtf8(copy.readAll()) : QString::fromUtf8(*bytes);
  return true;
}

void vocabulary::PreencheMenu() {
  if (!copyDatabase()) return;
  nlohmann::json cards = nlohmann::json::parse(jsonString.toStdString(), nullptr, false);
  if (!cards.is_array()) {
    log::write(QStringLiteral("<facets>content database is not a JSON array"));
    return;
  }
  appState().DB_Array = cards;
  const int count = int(cards.size());
  if (count > kMaxCards)
    log::write(QStringLiteral("<facets>%1 cards in the content database: only the first %2 are listed")
                   .arg(count)
                   .arg(kMaxCards));
  for (int i = 0; i < std::min(count, kMaxCards); ++i) {
    const nlohmann::json& card = cards[std::size_t(i)];
    if (!json_fields::member(card, "card").is_array())
      log::write(QStringLiteral("<facets>card %1 has no \"card\" array").arg(i));
    addCard(i, json_fields::text(card, "title"), json_fields::text(card, "foto"));
  }
}

void vocabulary::addCard(int i, const QString& title, const QString& foto) {
  const QSize size = screenSize();
  Node copy = Grupo.instantiate(Node(), QPointF(size.width() / 2, size.width() / 2));
  grp[std::size_t(i)] = copy;
  copy.setParent(object(QStringLiteral("Panel")));
  copy.setName(QStringLiteral("grp") + QString::number(i));
  copy.child(3).setImage(shipped::picture(QStringLiteral("icones"), foto));
  copy.setScale(1);
  for (int k : {0, 1, 2}) copy.child(k).hide();
  copy.child(3).show();
  copy.child(4).setText(QString::number(i + 1) + QStringLiteral(" - ") + title);
  copy.child(4).moveBy(-20, 0);
  copy.onClicked(this, [this, i] { GotoClassroomObjects(i); });
  log::write(QStringLiteral("<facets>IMG=>icones/") + foto);
}

void vocabulary::GotoClassroomObjects(int i) {
  if (i >= 0 && i < kMaxCards) grp[std::size_t(i)].child(0).show();
  loading.show();
  appState().id_list = i;
  loadScreen(QStringLiteral("classroomObjects"));
}

void vocabulary::GotoMenu() {
  loading.show();
  if (Functions) Functions->Save(QStringLiteral("menu"));
}

}  // namespace facets
