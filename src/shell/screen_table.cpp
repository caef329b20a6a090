#include "shell/screen_table.h"

#include <QFile>

#include "platform/scene_3d.h"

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
  const QUrl placeholder(QStringLiteral("qrc:/Facets/Shell/placeholder.qml"));
  std::vector<ScreenEntry> table;
  for (const Row& r : kScreens) {
    QUrl layout(QString::fromLatin1(r.layout));
    // The 3D screens' files come with their library, loaded when one is
    // first shown; the placeholder stands in if it does not load.
    if (!scene3d::inLibrary(layout) && !QFile::exists(QLatin1Char(':') + layout.path())) layout = placeholder;
    table.push_back({QString::fromLatin1(r.name), layout, placeholder});
  }
  return table;
}

}  // namespace facets
