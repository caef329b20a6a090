#include <gtest/gtest.h>

#include <QFile>

#include "core/pure/data_model.h"
#include "vocabulary/myvocabulary.h"
#include "vocabulary_fixture.h"

namespace facets::testing {
namespace {

class CardMenuTest : public VocabularyFixture {
 protected:
  QByteArray read(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(CardMenuTest, OneButtonPerCardWithNumberTitleAndIcon) {
  nlohmann::json cards = nlohmann::json::array({card("Toys", 2), card("Empty", 0), card("Food", 1)});
  writeContent(cards);
  open(QStringLiteral("myvocabulary"));
  ASSERT_EQ(screen(), QStringLiteral("myvocabulary"));

  // The database is copied to "db" and parsed from it.
  EXPECT_EQ(read(path(QStringLiteral("db"))), read(contentPath(QStringLiteral("MyData.json"))));
  ASSERT_TRUE(appState().DB_Array);
  EXPECT_EQ(*appState().DB_Array, cards);

  const char* titles[] = {"1 - Toys", "2 - Empty", "3 - Food"};
  const char* icons[] = {"icones/Toys-icon.png", "icones/Empty-icon.png", "icones/Food-icon.png"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Node grp = object(QStringLiteral("grp%1").arg(i));
    ASSERT_TRUE(grp);
    EXPECT_EQ(grp.child(4).text(), QString::fromLatin1(titles[i]));
    EXPECT_EQ(grp.child(3).image(), QUrl::fromLocalFile(contentPath(QString::fromLatin1(icons[i]))));
    EXPECT_FALSE(grp.child(0).shown());
    EXPECT_FALSE(grp.child(1).shown());
    EXPECT_FALSE(grp.child(2).shown());
    EXPECT_TRUE(grp.child(3).shown());
    EXPECT_TRUE(log.contains(QStringLiteral("<facets>IMG=>") + QString::fromLatin1(icons[i]).chopped(4)));
  }
  EXPECT_FALSE(object(QStringLiteral("grp3")));
  // The label sits 20 px left of where the card template puts it.
  const Node fresh = object(QStringLiteral("Grupo")).instantiate(Node(), QPointF(100, 100));
  EXPECT_DOUBLE_EQ(object(QStringLiteral("grp0")).child(4).property("x").toDouble(),
                   fresh.child(4).property("x").toDouble() - 20);
  Node(fresh).destroy();
}

TEST_F(CardMenuTest, ATappedCardIsHighlightedAndOpensItsBoardByIndex) {
  writeContent(nlohmann::json::array({card("Toys", 2), card("Empty", 0)}));
  open(QStringLiteral("myvocabulary"));
  ASSERT_TRUE(tap(QStringLiteral("grp1")));
  EXPECT_TRUE(object(QStringLiteral("grp1")).child(0).shown());
  EXPECT_TRUE(object(QStringLiteral("loading")).shown());
  EXPECT_EQ(appState().id_list, 1);
  frame();
  EXPECT_EQ(screen(), QStringLiteral("classroomObjects"));
  // A card without items shows the add button alone.
  EXPECT_TRUE(object(QStringLiteral("item1")));
  EXPECT_TRUE(object(QStringLiteral("item1")).image().toString().contains(QStringLiteral("mycard_img")));
  EXPECT_FALSE(object(QStringLiteral("item2")));
  EXPECT_FALSE(object(QStringLiteral("foto1")));
}

TEST_F(CardMenuTest, MoreThan28CardsListsTheFirst28AndSaysSo) {
  nlohmann::json cards = nlohmann::json::array();
  for (int i = 0; i < 30; ++i) cards.push_back(card("C" + std::to_string(i), 1));
  writeContent(cards);
  open(QStringLiteral("myvocabulary"));
  EXPECT_TRUE(object(QStringLiteral("grp27")));
  EXPECT_FALSE(object(QStringLiteral("grp28")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>30 cards in the content database: only the first 28 are listed")));
}

TEST_F(CardMenuTest, OpeningAgainRewritesTheCopyAndLeavingSavesTheProfile) {
  writeContent(nlohmann::json::array({card("Toys", 1)}));
  {
    QFile stale(path(QStringLiteral("db")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("[]");
  }
  appState().DB_Array = nlohmann::json::array();
  appState().email = "ana@example.com";
  open(QStringLiteral("myvocabulary"));
  EXPECT_EQ(read(path(QStringLiteral("db"))), read(contentPath(QStringLiteral("MyData.json"))));
  EXPECT_EQ(appState().DB_Array->size(), 1u);
  ASSERT_TRUE(tap(QStringLiteral("btn_back")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
}

TEST_F(CardMenuTest, AnUnreadableDatabaseLeavesAnEmptyMenuAndTheLastParse) {
  const nlohmann::json earlier = nlohmann::json::array({card("Kept", 1)});
  appState().DB_Array = earlier;
  QFile db(contentPath(QStringLiteral("MyData.json")));
  ASSERT_TRUE(db.open(QIODevice::WriteOnly));
  db.write("{ not an array");
  db.close();
  open(QStringLiteral("myvocabulary"));
  EXPECT_FALSE(object(QStringLiteral("grp0")));
  EXPECT_EQ(*appState().DB_Array, earlier);
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>content database is not a JSON array")));
}

}  // namespace
}  // namespace facets::testing
