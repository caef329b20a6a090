#include "accounts/my_progress.h"

#include "core/device_prefs.h"
#include "core/pure/data_model.h"
#include "core/pure/profile_identity.h"
#include "core/pure/progress_view.h"

namespace facets {

QString myprogress::student() const { return QString::fromStdString(identity::forLoad(appState())); }

QVariantList myprogress::stamps() const {
  QVariantList out;
  for (bool won : progress_view::summarize(appState()).stamps) out.append(won);
  return out;
}

QVariantList myprogress::cards() const {
  const auto& db = appState().DB_Array;
  QVariantList out;
  for (const progress_view::CardStars& c : progress_view::summarize(appState()).cards) {
    QString title = tr("Card %1").arg(c.card + 1);
    if (db && db->is_array() && std::size_t(c.card) < db->size()) {
      const nlohmann::json& card = (*db)[std::size_t(c.card)];
      if (card.is_object() && card.contains("title") && card["title"].is_string())
        title = QString::fromStdString(card["title"].get<std::string>());
    }
    out.append(QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("stars"), c.stars}});
  }
  return out;
}

int myprogress::arDone() const { return progress_view::summarize(appState()).arDone; }
int myprogress::arTotal() const { return progress_view::summarize(appState()).arTotal; }

int myprogress::checkpoints() const {
  return int(device_prefs::checkpointsOpened(identity::forSave(appState())).size());
}

QVariantList myprogress::minutes() const {
  const progress_view::Summary s = progress_view::summarize(appState());
  return {s.vocabularyMinutes, s.lessonMinutes, s.arMinutes};
}

void myprogress::GotoMenu() { loadScreen(QStringLiteral("menu")); }

}  // namespace facets
