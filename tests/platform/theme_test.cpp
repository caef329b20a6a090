// The Theme's colours read well: text on every button fill, body text on the
// backgrounds, the focus ring around a control.
#include <gtest/gtest.h>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <cmath>
#include <memory>

#include "app/types.h"

namespace facets {
namespace {

// WCAG 2 relative luminance and contrast ratio, computed here on their own.
double luminance(const QColor& c) {
  // Turns an sRGB channel from 0 to 1 into linear light: a straight line near black, a power curve
  // above it.
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. Black and white
  // give 1.05 / 0.05 = 21, two equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class ThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before setData(), since the engine must know the types by the time the component's
    // imports are resolved.
    registerAppTypes(engine);
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick
import Facets.Ui
QtObject {
    readonly property var fills: Theme.buttonFills
    readonly property var texts: Theme.buttonFills.map(f => Theme.textOn(f))
    readonly property var pages: [Theme.paper, Theme.sky, Theme.skyDeep, Theme.listGround, Theme.paperTint]
    readonly property color ink: Theme.ink
    readonly property color inkSoft: Theme.inkSoft
    readonly property color ring: Theme.focusRing
}
)",
                      QUrl(QStringLiteral("qrc:/theme_test.qml")));
    // create() returns null when the QML does not compile; the assertion then shows the
    // component's own error text.
    theme.reset(component.create());
    ASSERT_TRUE(theme) << component.errorString().toStdString();
  }
  std::vector<QColor> colors(const char* property) const {
    std::vector<QColor> out;
    for (const QVariant& v : theme->property(property).toList()) out.push_back(v.value<QColor>());
    return out;
  }
  QColor color(const char* property) const { return theme->property(property).value<QColor>(); }

  // Declared before `theme`, so that the engine is destroyed after the object it created.
  QQmlEngine engine;
  std::unique_ptr<QObject> theme;
};

TEST_F(ThemeTest, TextOnEveryButtonFillReachesFourAndAHalfToOne) {
  const auto fills = colors("fills"), texts = colors("texts");
  // Keeps an empty list, which colors() gives for a property it cannot read, from passing without
  // one comparison. The equal sizes matter because texts[k] was computed from fills[k].
  ASSERT_GE(fills.size(), 8u);
  ASSERT_EQ(fills.size(), texts.size());
  for (std::size_t k = 0; k < fills.size(); ++k)
    EXPECT_GE(contrast(texts[k], fills[k]), 4.5) << fills[k].name().toStdString() << " with "
                                                   << texts[k].name().toStdString();
}

TEST_F(ThemeTest, TextAndTheFocusRingStandOutOnEveryBackground) {
  for (const QColor& page : colors("pages")) {
    SCOPED_TRACE(page.name().toStdString());
    EXPECT_GE(contrast(color("ink"), page), 4.5);
    EXPECT_GE(contrast(color("inkSoft"), page), 4.5);
    EXPECT_GE(contrast(color("ring"), page), 3.0);  // a control's outline
  }
}

}  // namespace
}  // namespace facets
