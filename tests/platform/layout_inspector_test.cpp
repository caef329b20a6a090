// The layout checks over small scenes, each with one fault or none.
#include "layout_findings.h"
#include "platform/layout_inspector.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

namespace facets::layout {
namespace {

struct Scene {
  const char* name;
  const char* qml;   // the items of a 400×300 white window
  const char* kind;  // the one kind of finding expected, "" for none
  const char* what;  // a part of its text
};

const Scene kScenes[] = {
    {"clean", R"(
      MouseArea { objectName: "a"; x: 10; y: 10; width: 100; height: 50 }
      MouseArea { objectName: "b"; x: 120; y: 10; width: 100; height: 50 }
      Text { x: 10; y: 100; width: 300; text: "Fits well"; color: "#2B2D42"; font.pixelSize: 16 })",
     "", ""},
    {"controls overlapping", R"(
      MouseArea { objectName: "a"; x: 10; y: 10; width: 100; height: 50 }
      MouseArea { objectName: "b"; x: 80; y: 30; width: 100; height: 50 })",
     "overlap", "a and b"},
    {"a hint running into a button beside it", R"(
      MouseArea { objectName: "btn_gallery"; x: 10; y: 10; width: 150; height: 50 }
      Text { x: 140; y: 25; text: "Choose a picture first"; color: "#2B2D42"; font.pixelSize: 16 })",
     "overlap", "\"Choose a picture first\" runs into btn_gallery"},
    {"a label on its tap surface", R"(
      Rectangle { x: 10; y: 10; width: 200; height: 60; color: "white"; border.width: 1
        Text { anchors.centerIn: parent; text: "Open"; color: "#2B2D42"; font.pixelSize: 16 }
        MouseArea { anchors.fill: parent } })",
     "", ""},
    {"a control on a larger tap surface", R"(
      MouseArea { objectName: "surface"; x: 10; y: 10; width: 300; height: 200 }
      MouseArea { objectName: "button"; x: 40; y: 40; width: 100; height: 50 })",
     "", ""},
    {"controls behind a catcher of the whole window", R"(
      MouseArea { objectName: "a"; x: 10; y: 10; width: 100; height: 50 }
      MouseArea { objectName: "b"; x: 80; y: 30; width: 100; height: 50 }
      MouseArea { objectName: "veil"; anchors.fill: parent })",
     "", ""},
    {"controls under a switched-off catcher of the whole window", R"(
      MouseArea { objectName: "a"; x: 10; y: 10; width: 100; height: 50 }
      MouseArea { objectName: "b"; x: 80; y: 30; width: 100; height: 50 }
      MouseArea { objectName: "veil"; anchors.fill: parent; enabled: false })",
     "overlap", "a and b"},
    {"a button on a card's edge", R"(
      Rectangle { x: 10; y: 10; width: 200; height: 60; radius: 30; color: "white"; border.width: 2
        Text { anchors.centerIn: parent; text: "A card"; color: "#2B2D42"; font.pixelSize: 16 } }
      MouseArea { x: 180; y: 50; width: 60; height: 60 })",
     "", ""},
    {"a text wider than its box", R"(
      Text { objectName: "t"; x: 10; y: 10; width: 60; text: "A sentence much too long"; font.pixelSize: 16 })",
     "cut text", "needs"},
    {"a word running out of its chip", R"(
      Rectangle { x: 10; y: 10; width: 60; height: 30; color: "white"; border.width: 1
        Text { x: 5; text: "grandmother"; font.pixelSize: 16 } })",
     "cut text", "runs out of its box"},
    {"a control outside the window", R"(
      MouseArea { objectName: "edge"; x: 350; y: 10; width: 100; height: 50 })",
     "outside", "edge"},
    {"a moving strip's pictures leaving the window sideways", R"(
      Item { property bool movesAcross: true; x: -150; y: 100
        MouseArea { objectName: "img0"; width: 120; height: 120 }
        MouseArea { objectName: "img1"; x: 480; width: 120; height: 120 } })",
     "", ""},
    {"a moving strip's picture cut at the bottom", R"(
      Item { property bool movesAcross: true; y: 100
        MouseArea { objectName: "img0"; x: 20; width: 120; height: 120 }
        MouseArea { objectName: "img1"; x: 340; y: 100; width: 120; height: 120 } })",
     "outside", "img1 is cut at the window's top or bottom"},
    {"a moving strip above the window", R"(
      Item { property bool movesAcross: true; y: -60
        MouseArea { objectName: "img0"; x: 450; width: 120; height: 120 } })",
     "outside", "img0 is cut at the window's top or bottom"},
    {"a small word", R"(
      Text { x: 10; y: 10; text: "tiny"; font.pixelSize: 10 })",
     "small text", "under 12"},
    {"a word turned on its side", R"(
      Text { x: 100; y: 100; rotation: 90; text: "sideways"; color: "#2B2D42"; font.pixelSize: 16 })",
     "", ""},
    {"a word turned and drawn smaller", R"(
      Item { x: 100; y: 100; scale: 0.6; rotation: 90
        Text { text: "kite"; color: "#2B2D42"; font.pixelSize: 16 } })",
     "small text", "is 9.6 px"},
    {"a sentence under the reading size", R"(
      Text { x: 10; y: 10; width: 380; wrapMode: Text.WordWrap; font.pixelSize: 13
             text: "Amira walks to school every morning with her brother." })",
     "small text", "under 14"},
    {"grey on white", R"(
      Text { x: 10; y: 10; text: "Faint"; color: "#999999"; font.pixelSize: 16 })",
     "contrast", "2.85:1"},
    {"ink under a white veil", R"(
      Text { x: 10; y: 10; text: "Veiled"; color: "#2B2D42"; font.pixelSize: 16 }
      Rectangle { x: 0; y: 0; width: 200; height: 60; color: "#66FFFFFF" })",
     "contrast", "Veiled"},
    {"white on a coral fill", R"(
      Rectangle { x: 10; y: 10; width: 200; height: 60; color: "#FF6B6B"
        Text { anchors.centerIn: parent; text: "Go"; color: "white"; font.pixelSize: 16 } })",
     "contrast", "Go"},
    {"a text a later card half covers", R"(
      Text { x: 10; y: 10; text: "Under"; font.pixelSize: 16 }
      Rectangle { x: 45; y: 0; width: 100; height: 60; color: "#DFF3FF" })",
     "covered", "Under"},
    {"a see-through badge over a picture", R"(
      Text { x: 10; y: 10; text: "🎧"; font.pixelSize: 40 }
      Rectangle { x: 0; y: 30; width: 200; height: 60; radius: 30; color: "white"; opacity: 0.9 })",
     "covered", "is covered by Rectangle"},
};

class LayoutChecks : public ::testing::TestWithParam<Scene> {};

TEST_P(LayoutChecks, FindOnlyTheFault) {
  const Scene& scene = GetParam();
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(QByteArray("import QtQuick\nItem {\n") + scene.qml + "\n}\n", QUrl());
  QQuickWindow window;
  window.setColor(Qt::white);
  window.resize(400, 300);
  std::unique_ptr<QObject> root(component.createWithInitialProperties({}, nullptr));
  ASSERT_TRUE(root) << component.errorString().toStdString();
  auto* item = qobject_cast<QQuickItem*>(root.get());
  item->setParentItem(window.contentItem());
  item->setSize(QSizeF(400, 300));

  expectOnlyFinding(inspect(window), scene.kind, scene.what);
}

INSTANTIATE_TEST_SUITE_P(Scenes, LayoutChecks, ::testing::ValuesIn(kScenes), [](const auto& info) {
  std::string n = info.param.name;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
});

TEST(LayoutChecks, ContrastIsTheRatioOfRelativeLuminances) {
  EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0xFFFFFF, 0xFFFFFF), 1.0, 1e-9);
  EXPECT_NEAR(contrastRatio(0x999999, 0xFFFFFF), 2.85, 0.01);
}

// The control that takes a tap, and the controls covered there too.
TEST(LayoutChecks, TheTapTargetIsTheTopmostControlUnderThePoint) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(import QtQuick
Item {
  MouseArea { objectName: "below"; x: 0; y: 0; width: 200; height: 100 }
  Rectangle { objectName: "card"; x: 0; y: 0; width: 200; height: 100
    MouseArea { objectName: "above"; anchors.fill: parent; Text { text: "Back" } } }
})",
                    QUrl());
  QQuickWindow window;
  window.resize(400, 300);
  std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();
  qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
  const std::optional<Target> t = tapTargetAt(window, QPointF(50, 50));
  ASSERT_TRUE(t);
  EXPECT_EQ(t->item->objectName(), QStringLiteral("above"));
  EXPECT_EQ(t->label, QStringLiteral("Back"));
  EXPECT_EQ(controlsAt(window, QPointF(50, 50)).size(), 2u);
  EXPECT_FALSE(tapTargetAt(window, QPointF(300, 200)));
}

}  // namespace
}  // namespace facets::layout
