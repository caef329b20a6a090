// Every button says what it is, and the keyboard works them: Tab reaches
// a button, Enter and Space press it, and the focus ring shows where it is.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include "core/pure/data_model.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class AccessibilityTest : public AppFixture {
 protected:
  // Shown buttons under `item` whose accessible name is empty.
  static void collectNameless(QQuickItem* item, QStringList& found) {
    if (!item->isVisible()) return;
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(item)) {
      if (a->role() == QAccessible::Button && a->text(QAccessible::Name).trimmed().isEmpty())
        found << item->objectName() + QLatin1Char('(') + QString::fromLatin1(item->metaObject()->className()) + QLatin1Char(')');
    }
    for (QQuickItem* child : item->childItems()) collectNameless(child, found);
  }
  QQuickItem* focused() const { return window->activeFocusItem(); }
};

TEST_F(AccessibilityTest, EveryShownButtonHasAName) {
  appState().users[0] = std::string("ana@example.com");
  appState().email = "ana@example.com";
  open(QStringLiteral("myvocabulary"));  // reads the shipped cards for the board
  for (const ScreenEntry& entry : stage->table()) {
    SCOPED_TRACE(entry.name.toStdString());
    open(entry.name);
    frame();
    window->grabWindow();
    QStringList nameless;
    collectNameless(qobject_cast<QQuickItem*>(stage->current()->root().object()), nameless);
    EXPECT_TRUE(nameless.isEmpty()) << nameless.join(QStringLiteral(", ")).toStdString();
  }
}

TEST_F(AccessibilityTest, TabReachesAButtonThatEnterAndSpacePressWithItsRingShown) {
  for (const int key : {Qt::Key_Return, Qt::Key_Space}) {
    appState().email = "ana@example.com";
    open(QStringLiteral("settings"));
    qobject_cast<QQuickItem*>(stage->current()->root().object())->forceActiveFocus();
    QTest::keyClick(window.get(), Qt::Key_Tab);  // the first control: the way back
    ASSERT_TRUE(focused());
    EXPECT_EQ(focused()->objectName(), QStringLiteral("btn_back"));
    // The focus ring: the one item of the button with a `shown` flag.
    bool ringShown = false;
    for (QQuickItem* child : focused()->findChildren<QQuickItem*>())
      if (child->metaObject()->indexOfProperty("shown") >= 0) ringShown = child->isVisible();
    EXPECT_TRUE(ringShown);
    QTest::keyClick(window.get(), Qt::Key(key));
    frame();
    EXPECT_EQ(screen(), QStringLiteral("menu")) << key;
  }
}

}  // namespace
}  // namespace facets::testing
