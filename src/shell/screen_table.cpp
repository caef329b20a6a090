#include "shell/screen_table.h"

namespace facets {
namespace {

struct Row {
  const char* name;
  const char* layout;  // empty: not built yet
};

// Position 2 is where 5, 7, 8 and 10 return to; 7 where 6 and 11 return to.
constexpr Row kScreens[] = {
    {"initial", "qrc:/Facets/Shell/initial.qml"},                 // 0
    {"intro", "qrc:/Facets/Shell/intro.qml"},                     // 1
    {"menu", "qrc:/Facets/Shell/menu.qml"},                       // 2
    {"settings", "qrc:/Facets/Accounts/settings.qml"},            // 3
    {"select_users", "qrc:/Facets/Accounts/select_users.qml"},    // 4
    {"windowtotheworld", ""},                                     // 5
    {"AR", ""},                                                   // 6
    {"AR-menu", ""},                                              // 7
    {"myvocabulary", ""},                                         // 8
    {"classroomObjects", ""},                                     // 9
    {"checkpoints", ""},                                          // 10
    {"AR2", ""},                                                  // 11
    {"login", ""},                                                // 12
    {"login_intro", ""},                                          // 13
};

}  // namespace

std::vector<ScreenEntry> screenTable() {
  std::vector<ScreenEntry> table;
  for (const Row& r : kScreens) {
    const QString layout = *r.layout ? QString::fromLatin1(r.layout)
                                     : QStringLiteral("qrc:/Facets/Shell/placeholder.qml");
    table.push_back({QString::fromLatin1(r.name), QUrl(layout)});
  }
  return table;
}

}  // namespace facets
