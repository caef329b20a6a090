#pragma once
// The titles of the app's vocabulary cards, in card order, for the report's
// chart labels.
#include <QString>
#include <string>
#include <vector>

namespace facets::service {

// The "title" of each element of the app's vocabulary content (a JSON array
// of card objects). An empty path gives no titles; a file that cannot be read
// or has another shape gives none either, with a warning in the log. An
// element without a text "title" leaves its title empty.
std::vector<std::string> loadCardTitles(const QString& path);

}  // namespace facets::service
