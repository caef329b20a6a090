#include "shell/screen_table.h"

#include <QFile>

namespace facets {
namespace {

struct Row {
  const char* name;
  const char* layout;
};

// Position 2 is where 5, 7, 8 and 10 return to; 7 where 6 and 11 return to.
constexpr Row kScreens[] = {
    {"initial", "qrc:/Facets/Shell/initial.qml"},                      // 0
    {"intro", "qrc:/Facets/Shell/intro.qml"},                          // 1
    {"menu", "qrc:/Facets/Shell/menu.qml"},                            // 2
    {"settings", "qrc:/Facets/Accounts/settings.qml"},                 // 3
    {"select_users", "qrc:/Facets/Accounts/select_users.qml"},         // 4
    {"windowtotheworld", "qrc:/Facets/Window/windowtotheworld.qml"},   // 5
    {"AR", "qrc:/Facets/Ar/AR.qml"},                                   // 6
    {"AR-menu", "qrc:/Facets/Ar/AR-menu.qml"},                         // 7
    {"myvocabulary", "qrc:/Facets/Vocabulary/myvocabulary.qml"},       // 8
    {"classroomObjects", "qrc:/Facets/Vocabulary/classroomObjects.qml"}, // 9
    {"checkpoints", "qrc:/Facets/Checkpoints/checkpoints.qml"},        // 10
    {"AR2", "qrc:/Facets/Ar/AR2.qml"},                                 // 11
    {"login", "qrc:/Facets/Accounts/login.qml"},                       // 12
    {"login_intro", "qrc:/Facets/Accounts/login_intro.qml"},           // 13
    {"my_progress", "qrc:/Facets/Accounts/my_progress.qml"},           // 14
};

}  // namespace

std::vector<ScreenEntry> screenTable() {
  std::vector<ScreenEntry> table;
  for (const Row& r : kScreens) {
    QUrl layout(QString::fromLatin1(r.layout));
    if (!QFile::exists(QLatin1Char(':') + layout.path())) layout = QUrl(QStringLiteral("qrc:/Facets/Shell/placeholder.qml"));
    table.push_back({QString::fromLatin1(r.name), layout});
  }
  return table;
}

}  // namespace facets
