/*
 * Reads card titles from a JSON file, keeping one entry per element so that a title's index is its
 * card's position.
 */
#include "report_cards.h"

#include <QFile>
#include <nlohmann/json.hpp>

#include "service_log.h"

namespace facets::service {

std::vector<std::string> loadCardTitles(const QString& path) {
  if (path.isEmpty()) return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    qCWarning(lcService).noquote() << "report: cards are numbered; cannot open" << path;
    return {};
  }
  const QByteArray bytes = file.readAll();
  // With exceptions off, malformed JSON gives a discarded value, which is no array and so ends in
  // the warning below.
  const nlohmann::json doc = nlohmann::json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
  if (!doc.is_array()) {
    qCWarning(lcService).noquote()
        << "report: cards are numbered;" << path << "is not a JSON array";
    return {};
  }
  std::vector<std::string> titles;
  for (const nlohmann::json& card : doc) {
    std::string title;
    if (card.is_object()) {
      const auto it = card.find("title");
      if (it != card.end() && it->is_string()) title = it->get<std::string>();
    }
    // Pushed even when empty: [{"title":"A"}, 5, {"title":"B"}] gives "A", "", "B".
    titles.push_back(std::move(title));
  }
  return titles;
}

}  // namespace facets::service
