#pragma once
// The reading pages of the Window to the World lesson, served at
// /lesson/NAME/: a school seen all around, the camp in its children's own
// pictures, a news story on growing up in the camp, and a day in pictures.
#include <QByteArray>
#include <optional>
#include <string_view>

namespace facets::service {

// The page's HTML, or nothing for a name that is not one of the four.
std::optional<QByteArray> lessonPage(std::string_view name);

}  // namespace facets::service
