// The layout checks over the things of small 3D scenes, drawn in a real
// window, each with one fault or none.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

#include "layout_findings.h"
#include "platform/layout_inspector.h"

namespace facets::layout {
namespace {

struct Scene {
  const char* name;
  const char* nodes;  // the scene of a 640×360 view, its camera 600 units in front of the origin
  const char* items;  // 2D items over the view
  const char* kind;   // the one kind of finding expected, "" for none
  const char* what;   // a part of its text
};

// A 100-unit cube, about 52 pixels across at depth 600.
#define CUBE(name, pos, extra) "Model { objectName: \"" name "\"; source: \"#Cube\"; pickable: true; position: Qt.vector3d(" pos "); " extra " }\n"

const Scene kScenes[] = {
    {"clean", CUBE("sign", "0, 0, 0", "") CUBE("kite", "250, 0, 0", ""),
     R"(MouseArea { objectName: "arrow"; x: 10; y: 150; width: 60; height: 60 })", "", ""},
    {"a button over a sign", CUBE("sign", "-460, 0, 0", ""),
     R"(MouseArea { objectName: "arrow"; x: 10; y: 150; width: 60; height: 60 })", "overlap", "arrow and view › sign"},
    {"a title over a flying thing", CUBE("book", "0, 260, 0", ""),
     R"(Text { y: 10; width: 640; horizontalAlignment: Text.AlignHCenter; text: "What can you see?"; font.pixelSize: 24 })", "overlap",
     "\"What can you see?\" and view › book"},
    {"a sign past the window's edge", CUBE("sign", "700, 0, 0", ""), "", "outside", "view › sign lies outside"},
    {"a thing behind the camera", CUBE("sign", "0, 0, 700", ""), "", "outside", "view › sign lies outside"},
    {"a goal to be seen, out of frame",
     R"(Node { objectName: "goal"; property bool keepInFrame: true; x: -720; Model { source: "#Cube" } })", "", "outside",
     "view › goal lies outside"},
    {"a goal in frame, under a button",
     R"(Node { objectName: "goal"; property bool keepInFrame: true; Model { source: "#Cube" } })",
     R"(MouseArea { x: 300; y: 160; width: 40; height: 40 })", "", ""},
    {"two things cutting through each other", CUBE("pencil", "0, 0, 0", "") CUBE("ruler", "40, 10, 0", ""), "", "overlap",
     "view › pencil and view › ruler cut through each other"},
    {"two things crossing at depths of their own", CUBE("pencil", "0, 0, 0", "") CUBE("ruler", "40, 10, -150", ""), "", "", ""},
    {"a piece resting on the board",
     CUBE("board", "0, -55, 0", "scale: Qt.vector3d(4, 0.1, 4)") CUBE("white_Pawn_D2", "0, 0, 0", "scale: Qt.vector3d(0.3, 1, 0.3)"), "", "",
     ""},
    {"a cell's name over its piece", CUBE("white_Queen_D1", "0, 0, 0", ""),
     R"(Text { x: 300; y: 165; text: "D1"; font.pixelSize: 24 })", "covered", "view › white_Queen_D1 is covered by its label"},
    {"a cell's name beside its piece", CUBE("white_Queen_D1", "0, 0, 0", ""),
     R"(Text { x: 300; y: 240; text: "D1"; font.pixelSize: 24 })", "", ""},
    {"a cell's name on the board", CUBE("board", "0, 0, 0", "scale: Qt.vector3d(4, 4, 1)"),
     R"(Text { x: 300; y: 165; text: "D4"; font.pixelSize: 24 })", "", ""},
    {"an arrow over a speech balloon's edge", CUBE("tuesday", "0, -250, 0", ""),
     R"(Rectangle { objectName: "balloon"; x: 300; y: 100; width: 200; height: 60; radius: 30; color: "white"; border.width: 2
          Text { anchors.centerIn: parent; text: "On Tuesday"; color: "#2B2D42"; font.pixelSize: 16 } }
        MouseArea { objectName: "next"; x: 480; y: 140; width: 60; height: 60 })",
     "overlap", "balloon and next overlap"},
    {"an arrow on a speech balloon", CUBE("tuesday", "0, -250, 0", ""),
     R"(Rectangle { x: 300; y: 100; width: 200; height: 60; radius: 30; color: "white"; border.width: 2
          Text { anchors.centerIn: parent; text: "On Tuesday"; color: "#2B2D42"; font.pixelSize: 16 } }
        MouseArea { x: 455; y: 110; width: 40; height: 40 })",
     "", ""},
    {"a hidden thing", CUBE("sign", "700, 0, 0", "visible: false"), "", "", ""},
};

// Runs the event loop until the window has drawn a few frames.
bool drawFrames(QQuickWindow& window, int frames) {
  int swapped = 0;
  const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++swapped; });
  QElapsedTimer t;
  t.start();
  while (swapped < frames && t.elapsed() < 10000) {
    window.update();
    QGuiApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QObject::disconnect(c);
  return swapped >= frames;
}

class SceneChecks : public ::testing::TestWithParam<Scene> {};

TEST_P(SceneChecks, FindOnlyTheFault) {
  const Scene& scene = GetParam();
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQuick\nimport QtQuick3D\nItem {\n"
                               "View3D { objectName: \"view\"; anchors.fill: parent; camera: camera\n"
                               "  environment: SceneEnvironment { backgroundMode: SceneEnvironment.Transparent }\n"
                               "  PerspectiveCamera { id: camera; position: Qt.vector3d(0, 0, 600) }\n"
                               "  DirectionalLight { }\n") +
                        scene.nodes + "}\n" + scene.items + "\n}\n",
                    QUrl());
  QQuickWindow window;
  window.setColor(Qt::white);
  window.resize(640, 360);
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* item = qobject_cast<QQuickItem*>(root.get());
  item->setParentItem(window.contentItem());
  item->setSize(QSizeF(640, 360));
  window.show();
  ASSERT_TRUE(drawFrames(window, 3));

  expectOnlyFinding(inspect(window), scene.kind, scene.what);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneChecks, ::testing::ValuesIn(kScenes), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

}  // namespace
}  // namespace facets::layout
