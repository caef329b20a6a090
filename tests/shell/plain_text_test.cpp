// What a student types, a file holds or the service sends is drawn as it
// is: every text of every screen is plain text, never markup.
#include <gtest/gtest.h>

#include <QQuickItem>

#include "core/pure/data_model.h"
#include "core/pure/saved_items.h"
#include "support/app_fixture.h"

namespace facets::testing {
namespace {

class PlainTextTest : public AppFixture {
 protected:
  // Every text item under `item` that is not plain text.
  static void collectMarkup(QQuickItem* item, QStringList& found) {
    if (qstrcmp(item->metaObject()->className(), "QQuickText") == 0 && item->property("textFormat").toInt() != Qt::PlainText)
      found << item->property("text").toString();
    for (QQuickItem* child : item->childItems()) collectMarkup(child, found);
  }
};

TEST_F(PlainTextTest, EveryTextOfEveryScreenIsPlain) {
  const std::string marked = "<h1>bia@x.com";
  appState().users[0] = marked;
  appState().email = marked;
  appState().PlayerCards_Array = JsonHelper::ToJson({{0, "1", "userImg_1.jpg", "<b>kite</b>", "", "0"}}, true);
  open(QStringLiteral("myvocabulary"));  // reads the shipped cards for the board
  for (const ScreenEntry& entry : stage->table()) {
    SCOPED_TRACE(entry.name.toStdString());
    open(entry.name);
    frame();
    window->grabWindow();  // lays out what is shown
    QStringList markup;
    collectMarkup(qobject_cast<QQuickItem*>(stage->current()->root().object()), markup);
    EXPECT_TRUE(markup.isEmpty()) << markup.join(QStringLiteral(" | ")).toStdString();
  }
  open(QStringLiteral("select_users"));
  EXPECT_EQ(object("user0").child(0).text(), QStringLiteral("<h1>bia@x.com"));
}

}  // namespace
}  // namespace facets::testing
