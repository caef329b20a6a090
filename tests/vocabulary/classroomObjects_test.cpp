/*
 * These tests build the vocabulary board for a chosen card and check its two views: a grid with
 * four tiles to a page (ScrollView2, tiles itemN) and a single view with one word to a page
 * (ScrollView1, pages fotoN). Shipped words come first, then the student's own from
 * PlayerCards_Array, and the grid ends with the add button, so N means the same word in both
 * views. openBoard builds the tiles at once, while own pictures and recordings arrive later, which
 * is why tests call waitForPictures before looking at them. Others follow taps between the views
 * and the seconds booked on leaving.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QQuickImageProvider>
#include <QTest>

#include "core/pictures.h"
#include "core/pure/resample.h"
#include "core/pure/saved_items.h"
#include "platform/picture_store.h"
#include "vocabulary_fixture.h"

namespace facets::testing {
namespace {

// Adds to the fixture a way to give the student own items and a way to see the pixels a tile
// really shows.
class BoardTest : public VocabularyFixture {
 protected:
  // Saved items of the student's own, each with a real picture file.
  void saveOwnItems(const std::vector<MyClass>& items) {
    // Items without a picture, or with a slash in its name, get no file: such a name would lead
    // out of the data folder.
    for (const MyClass& r : items)
      if (!r.imagem.empty() && r.imagem.find('/') == std::string::npos)
        writePicture(path(QString::fromStdString(r.imagem)), Qt::red, QSize(1148, 1148));
    appState().PlayerCards_Array = JsonHelper::ToJson(items, true);
  }
  // Asks the engine's image provider for the pixels, as an Image element would. The path of an
  // image address starts with a slash that is not part of the provider's id, so mid(1) drops it.
  // The empty requested size asks for no scaling.
  QImage shownPicture(const QUrl& address) {
    auto* provider = static_cast<QQuickImageProvider*>(stage->engine().imageProvider(QStringLiteral("facets")));
    QSize size;
    return provider->requestImage(address.path().mid(1), &size, QSize());
  }
};

TEST_F(BoardTest, PagesOfFourThenTheAddButtonAtPhoneAndTabletWidths) {
  struct Case {
    const char* name;
    int W, H, items;
    std::vector<QPointF> grid;  // items 1 ... N and the add button last
    int singleY;
  };
  // Tiles fill a page row by row, two to a row, and the next page repeats the pattern further
  // right: on the phone tile 5 is at 1600 = 362 + 1238, on the tablet at 2525 = 532 + 1993. Four
  // items are the edge case, as the page is full and the add button has to open a new one.
  const Case cases[] = {
      {"phone, no items: the add button alone", 1280, 720, 0, {{362, 468}}, 360},
      {"phone, 3 items", 1280, 720, 3, {{362, 468}, {960, 468}, {362, 278}, {960, 278}}, 360},
      {"phone, 4 items: the add button opens page 2", 1280, 720, 4,
       {{362, 468}, {960, 468}, {362, 278}, {960, 278}, {1600, 468}}, 360},
      {"phone, 5 items", 1280, 720, 5,
       {{362, 468}, {960, 468}, {362, 278}, {960, 278}, {1600, 468}, {2198, 468}}, 360},
      {"tablet, no items", 2048, 1536, 0, {{532, 1037}}, 921},
      {"tablet, 4 items", 2048, 1536, 4, {{532, 1037}, {1501, 1037}, {532, 500}, {1501, 500}, {2525, 1037}}, 921},
      {"tablet, 5 items", 2048, 1536, 5,
       {{532, 1037}, {1501, 1037}, {532, 500}, {1501, 500}, {2525, 1037}, {3494, 1037}}, 921},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resize(c.W, c.H);
    openBoard(nlohmann::json::array({card("Toys", c.items)}), 0);
    // The whole-number division leaves room for the add button: 3 items and the button fit one
    // page (3 / 4 + 1 = 1), 4 items need two. The single view has no page for the button, so
    // without items its content has no width.
    EXPECT_DOUBLE_EQ(object(QStringLiteral("ScrollView2")).child(0).width(), (c.items / 4 + 1) * 1536);
    EXPECT_DOUBLE_EQ(object(QStringLiteral("ScrollView1")).child(0).width(), c.items * 1536);
    for (std::size_t k = 0; k < c.grid.size(); ++k) {
      const Node item = object(QStringLiteral("item%1").arg(k + 1));
      ASSERT_TRUE(item) << k + 1;
      EXPECT_NEAR(item.position().x(), c.grid[k].x(), 1e-6) << k + 1;
      EXPECT_NEAR(item.position().y(), c.grid[k].y(), 1e-6) << k + 1;
      EXPECT_DOUBLE_EQ(item.scale(), 0.6);
    }
    // The list has one entry more than there are items, so its size is the number of the add
    // button; the tile after it must not exist.
    const Node addButton = object(QStringLiteral("item%1").arg(c.grid.size()));
    EXPECT_TRUE(addButton.image().toString().contains(QStringLiteral("mycard_img")));
    EXPECT_FALSE(object(QStringLiteral("item%1").arg(c.grid.size() + 1)));
    for (int m = 1; m <= c.items; ++m) {
      const Node foto = object(QStringLiteral("foto%1").arg(m));
      ASSERT_TRUE(foto) << m;
      // Each word sits in the middle of its own screen-wide page: on the phone the third is at 640
      // + 2 x 1280 = 3200.
      EXPECT_NEAR(foto.position().x(), c.W / 2 + (m - 1) * c.W, 1e-6) << m;
      EXPECT_NEAR(foto.position().y(), c.singleY, 1e-6) << m;
      EXPECT_EQ(foto.child(3).text(), QStringLiteral("word %1").arg(m));
    }
    EXPECT_FALSE(object(QStringLiteral("foto%1").arg(c.items + 1)));
    // The board opens in the grid view.
    EXPECT_TRUE(object(QStringLiteral("ScrollView2")).shown());
    EXPECT_FALSE(object(QStringLiteral("ScrollView1")).shown());
    EXPECT_TRUE(object(QStringLiteral("BtnSolo")).shown());
    EXPECT_FALSE(object(QStringLiteral("BtnGrid")).shown());
  }
}

// The first field of a saved item is the index of its card. The item for card 1 lies between the
// two for card 0, so it must be skipped without leaving a gap or changing their order.
TEST_F(BoardTest, OwnItemsOfThisCardFollowItsShippedItemsOldestFirst) {
  saveOwnItems({{0, "1", "userImg_a.jpg", "mine A", "", "0"},
                {1, "1", "userImg_other.jpg", "other card", "", "0"},
                {0, "1", "userImg_b.jpg", "mine B", "", "0"}});
  openBoard(nlohmann::json::array({card("Toys", 2), card("Food", 1)}), 0);
  const char* words[] = {"word 1", "word 2", "mine A", "mine B"};
  for (int m = 1; m <= 4; ++m) EXPECT_EQ(object(QStringLiteral("foto%1").arg(m)).child(3).text(), words[m - 1]);
  EXPECT_FALSE(object(QStringLiteral("foto5")));
  EXPECT_TRUE(object(QStringLiteral("item5")).image().toString().contains(QStringLiteral("mycard_img")));

  // No list at all and an empty text are both a student without own items: the board shows the two
  // shipped words and nothing more.
  for (const Text& absent : {Text(), Text("")}) {
    appState().PlayerCards_Array = absent;
    openBoard(nlohmann::json::array({card("Toys", 2)}), 0);
    EXPECT_TRUE(object(QStringLiteral("foto2")));
    EXPECT_FALSE(object(QStringLiteral("foto3")));
  }
}

TEST_F(BoardTest, OwnPicturesArriveAfterTheBuildTurnedAndSharedByBothViews) {
  saveOwnItems({{0, "1", "userImg_turned.jpg", "kite", "", "-90"}});
  // Not square, and with a different colour from pixel to pixel, so a wrong crop, shift or scale
  // would change the result. It replaces the plain red file that saveOwnItems wrote under this
  // name.
  QImage source(1148, 900, QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) source.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  ASSERT_TRUE(source.save(path(QStringLiteral("userImg_turned.jpg")), "JPEG", 90));
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);

  const Node grid = object(QStringLiteral("item2"));
  // The first child of a single page is the frame, and the frame's first child is the picture.
  const Node single = object(QStringLiteral("foto2")).child(0).child(0);
  EXPECT_TRUE(grid.image().isEmpty());  // not yet: made away from the main thread
  waitForPictures();
  ASSERT_EQ(grid.image().scheme(), QStringLiteral("image"));
  EXPECT_EQ(single.image(), grid.image());  // decoded once, shown twice
  const QImage shown = shownPicture(grid.image());
  // The expected picture is made from the stored file and not from the source, because JPEG
  // changes the pixels. With the same decoder and the same reduction to 600 x 600, the bytes can
  // be compared exactly.
  const auto decoded = classroomObjs::LoadTexture(path(QStringLiteral("userImg_turned.jpg")));
  ASSERT_TRUE(decoded);
  const Picture expected = resampleAndCrop(*decoded, 600, 600);
  EXPECT_EQ(pictures::fromImage(shown).rgba, expected.rgba);

  // The whole grid item turns; in the single view, the picture alone.
  EXPECT_DOUBLE_EQ(grid.rotation(), -90);
  EXPECT_DOUBLE_EQ(single.rotation(), -90);
  EXPECT_DOUBLE_EQ(object(QStringLiteral("foto2")).rotation(), 0);
  EXPECT_DOUBLE_EQ(object(QStringLiteral("item1")).rotation(), 0);
  EXPECT_DOUBLE_EQ(object(QStringLiteral("foto1")).child(0).child(0).rotation(), 0);
}

// On tablets the board scales a shipped picture to 0.9 and lowers it by
// H/7; the layout starts it so that it ends where an own picture is: both
// centred in their frames, at one size.
TEST_F(BoardTest, ShippedAndOwnSinglePicturesEndCentredAtOneSize) {
  for (const QSize size : {QSize(2048, 1536), QSize(1280, 720)}) {
    SCOPED_TRACE(size.width());
    resize(size.width(), size.height());
    saveOwnItems({{0, "1", "userImg_a.jpg", "mine", "", "0"}});
    openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
    const bool tablet = size.width() == 2048;
    const Node shipped = object(QStringLiteral("foto1")).child(0).child(0);
    const Node own = object(QStringLiteral("foto2")).child(0).child(0);
    EXPECT_DOUBLE_EQ(shipped.scale(), tablet ? 0.9 : 1.0);
    EXPECT_DOUBLE_EQ(own.scale(), 1.0);
    EXPECT_NEAR(own.position().y(), shipped.position().y(), 1);
    // What counts is the size on screen, so widths are compared after scaling: on the tablet a
    // shipped picture at 0.9 must be as wide as an own one at 1.0.
    EXPECT_NEAR(own.width() * own.scale(), shipped.width() * shipped.scale(), 1);
    const Node frame = object(QStringLiteral("foto2")).child(0);
    EXPECT_NEAR(own.position().y(), frame.position().y(), 1);
  }
}

// A busy board makes the pictures of the page on screen and of a few pages
// around it, and lets go of the others.
TEST_F(BoardTest, ABusyBoardHoldsThePicturesOfAFewPagesAroundThePageOnScreen) {
  std::vector<MyClass> items;
  // The card has no shipped words, so tile n is own item n. Forty items and the add button make 41
  // tiles on 11 pages.
  for (int k = 1; k <= 40; ++k)
    items.push_back({0, "1", "userImg_" + std::to_string(k) + ".png", "word " + std::to_string(k), "", "0"});
  for (const MyClass& r : items) writePicture(path(QString::fromStdString(r.imagem)), Qt::red, QSize(64, 64));
  appState().PlayerCards_Array = JsonHelper::ToJson(items, true);
  openBoard(nlohmann::json::array({card("Toys", 0)}), 0);
  const auto shows = [this](int n) { return !object(QStringLiteral("item%1").arg(n)).image().isEmpty(); };
  waitForPictures();
  EXPECT_TRUE(shows(1) && shows(4));    // the page on screen
  EXPECT_TRUE(shows(12));               // two pages on
  EXPECT_FALSE(shows(13) || shows(40));  // far away: not made
  // From the first page the board reaches two pages on, so it holds pages 1 to 3: 3 x 4 = 12
  // pictures.
  EXPECT_EQ(board()->picturesHeld(), 12);
  EXPECT_EQ(object(QStringLiteral("foto1")).child(0).child(0).image(), object(QStringLiteral("item1")).image());  // one copy, both views

  object(QStringLiteral("ScrollView2")).setHorizontalScroll(1);  // the last page: items 37 to 40 and the add button
  waitForPictures();
  EXPECT_EQ(board()->picturesPendingOnScreen(), 0);
  EXPECT_TRUE(shows(37) && shows(40));
  EXPECT_FALSE(shows(1));  // let go
  EXPECT_LE(board()->picturesHeld(), 12);
  // Dropping a picture from the tiles is not enough: its pixels stay in memory until the store
  // lets go of it too.
  EXPECT_LE(picture_store::size(), 12 + 1);  // and gone from the store (the form's preview aside)

  board()->ChamaFoto(20);  // the single view at item 20: its neighbours come, the grid's go
  waitForPictures();
  EXPECT_TRUE(!object(QStringLiteral("foto20")).child(0).child(0).image().isEmpty());
  // In the single view a page is one word, so two pages to either side of 20 means the words 18 to
  // 22, five in all. The grid's tiles share these pictures, which is why they can be asked here.
  EXPECT_TRUE(shows(18) && shows(22));
  EXPECT_FALSE(shows(40));
  EXPECT_EQ(board()->picturesHeld(), 5);
}

TEST_F(BoardTest, AnUnreadableOwnPictureShowsThePlaceholderAndTheBoardKeepsWorking) {
  // Three ways to fail: a file that is not there, a file that is no picture, and a name that
  // points out of the data folder, which must be refused before anything is opened.
  saveOwnItems({{0, "1", "userImg_missing.jpg", "missing", "", "0"},
                {0, "1", "userImg_junk.jpg", "junk", "", "0"},
                {0, "1", "../userinfo_x.dat", "outside", "", "0"}});
  QFile::remove(path(QStringLiteral("userImg_missing.jpg")));
  {
    QFile junk(path(QStringLiteral("userImg_junk.jpg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
  }
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  waitForPictures();
  for (int n = 2; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(object(QStringLiteral("item%1").arg(n)).property("unavailable").toBool());
    EXPECT_TRUE(object(QStringLiteral("foto%1").arg(n)).child(0).child(0).property("unavailable").toBool());
  }
  EXPECT_FALSE(object(QStringLiteral("item1")).property("unavailable").toBool());
  // One line for each bad item, although each is shown in both views: 3 and not 6.
  EXPECT_EQ(log.lines.filter(QStringLiteral("<facets>picture unavailable: ")).size(), 3);
  EXPECT_TRUE(log.contains(
      QStringLiteral("<facets>picture unavailable: \"../userinfo_x.dat\" is not a file name of the data folder")));
  // A tile with the placeholder still reacts to a tap and opens the single view.
  ASSERT_TRUE(tap(QStringLiteral("item2")));
  EXPECT_TRUE(object(QStringLiteral("ScrollView1")).shown());
}

TEST_F(BoardTest, AGridItemOpensTheSingleViewAtItsPage) {
  openBoard(nlohmann::json::array({card("Toys", 5)}), 0);
  ASSERT_TRUE(tap(QStringLiteral("item3")));
  EXPECT_TRUE(object(QStringLiteral("ScrollView1")).shown());
  EXPECT_FALSE(object(QStringLiteral("ScrollView2")).shown());
  EXPECT_TRUE(object(QStringLiteral("BtnGrid")).shown());
  EXPECT_FALSE(object(QStringLiteral("BtnSolo")).shown());
  // The scroll position is (item - 1) / (items - 1): for the third of five words 2 / 4 = 0.5,
  // which puts the content at 2 x 1280 = 2560.
  EXPECT_DOUBLE_EQ(object(QStringLiteral("ScrollView1")).horizontalScroll(), 0.5);
  EXPECT_DOUBLE_EQ(object(QStringLiteral("ScrollView1")).property("contentX").toDouble(), 2 * 1280);
  board()->ChamaFoto(5);
  EXPECT_EQ(object(QStringLiteral("ScrollView1")).horizontalScroll(), 1.0);
  ASSERT_TRUE(tap(QStringLiteral("BtnGrid")));
  EXPECT_TRUE(object(QStringLiteral("ScrollView2")).shown());
  EXPECT_FALSE(object(QStringLiteral("ScrollView1")).shown());
  EXPECT_TRUE(object(QStringLiteral("BtnSolo")).shown());

  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);  // one item: no division by zero
  ASSERT_TRUE(tap(QStringLiteral("item1")));
  EXPECT_DOUBLE_EQ(object(QStringLiteral("ScrollView1")).horizontalScroll(), 0);
}

// Through real taps, and with the strips' glides given real time to run.
TEST_F(BoardTest, ATappedWordOpensTheSingleViewAtThatWord) {
  // The starting states that could pull the single view off its target: a grid scrolled to its
  // end, and a page turn still gliding when the word is tapped.
  enum class Before { Nothing, LastGridPage, SingleViewPageTurned };
  const struct {
    const char* what;
    Before before;
    int item;
  } cases[] = {{"a word of the first page", Before::Nothing, 3},
               {"a word of the grid's last page", Before::LastGridPage, 9},
               {"a word tapped while the single view still glides to its next page", Before::SingleViewPageTurned, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    openBoard(nlohmann::json::array({card("Toys", 9)}), 0);
    step(0.5);
    const Node solo = object(QStringLiteral("ScrollView1"));
    if (c.before == Before::LastGridPage) object(QStringLiteral("ScrollView2")).setHorizontalScroll(1);
    if (c.before == Before::SingleViewPageTurned) {
      // Opens word 1, starts the glide to word 2 and goes back to the grid at once. The tap on
      // word 4 must win over what is left of that glide.
      ASSERT_TRUE(tap(QStringLiteral("item1")));
      ASSERT_TRUE(tap(QStringLiteral("solo_next")));  // glides for a moment
      ASSERT_TRUE(tap(QStringLiteral("BtnGrid")));
    }
    ASSERT_TRUE(tap(QStringLiteral("item%1").arg(c.item)));
    // The glides run on real time and not on the test's step, so the test has to wait for any
    // leftover movement to show itself before it reads the position.
    QTest::qWait(400);
    frame();
    EXPECT_TRUE(solo.shown());
    EXPECT_EQ(solo.property("page").toInt(), c.item - 1);
    EXPECT_DOUBLE_EQ(solo.property("contentX").toDouble(), (c.item - 1) * 1280);
    EXPECT_EQ(object(QStringLiteral("foto%1").arg(c.item)).child(3).text(), QStringLiteral("word %1").arg(c.item));
  }
}

TEST_F(BoardTest, AddAWordOpensTheFormFromEveryPageOfBothViews) {
  appState().email = "ana@example.com";
  openBoard(nlohmann::json::array({card("Toys", 9)}), 0);  // grid pages: 1-4, 5-8, 9 and the add tile
  step(0.5);
  const Node form = object(QStringLiteral("pop_form"));
  // Opens the form from the current place and cancels it again. It has to end with the form
  // closed, as the next call begins by requiring that.
  const auto addsFromHere = [&](const char* where) {
    SCOPED_TRACE(where);
    ASSERT_FALSE(form.shown());
    ASSERT_TRUE(tap(QStringLiteral("btn_add_word")));
    EXPECT_TRUE(form.shown());
    EXPECT_FALSE(form.property("needsProfile").toBool());
    ASSERT_TRUE(tap(QStringLiteral("btn_cancel")));
  };
  Node grid = object(QStringLiteral("ScrollView2"));
  // Nine words and the add tile are ten tiles on three pages, so 0, 0.5 and 1 are exactly the
  // three pages.
  for (const double at : {0.0, 0.5, 1.0}) {
    grid.setHorizontalScroll(at);
    addsFromHere(at == 0 ? "grid, first page" : at < 1 ? "grid, second page" : "grid, last page");
  }
  for (const int item : {1, 9}) {
    board()->ChamaFoto(item);
    addsFromHere(item == 1 ? "single view, first word" : "single view, last word");
  }
}

// On leaving, the seconds are rounded and added to the card's counter in mv_tempo; mv_feitas goes
// up by one if that counter was 0 before. Both are kept in the app state between boards.
TEST_F(BoardTest, LeavingBooksTheCardsSecondsByTheAddRule) {
  nlohmann::json cards = nlohmann::json::array();
  for (int i = 0; i < 30; ++i) cards.push_back(card("C" + std::to_string(i), 0));
  appState().email = "ana@example.com";
  appState().mv_feitas = 5;
  struct Visit {
    const char* name;
    int card;
    double seconds;
    const char* leaveBy;
    const char* screenAfter;
    int counterAfter, feitasAfter;
  };
  // The rows build on each other and must stay in this order. Card 2 gets 3.2 s, booked as 3, then
  // 10.2 s, booked as 10, which makes 13 with no new count. Card 3 gets 0.3 s, booked as 0, so its
  // counter is still 0 and the next visit counts once more, from 7 to 8. A counterAfter of -1
  // means that no counter may change.
  const Visit visits[] = {
      {"first visit counts the card done", 2, 3.2, "btn_back", "myvocabulary", 3, 6},
      {"a later visit only adds its seconds", 2, 10.2, "btn_menu", "menu", 13, 6},
      {"a visit to another card", 3, 0.3, "btn_menu", "menu", 0, 7},
      {"whose counter stayed 0, so it counts again", 3, 1.1, "btn_menu", "menu", 1, 8},
      {"an index beyond the 28 counters books nothing", 29, 5.0, "btn_menu", "menu", -1, 8},
  };
  for (const Visit& v : visits) {
    SCOPED_TRACE(v.name);
    openBoard(cards, v.card);
    step(v.seconds);
    const auto before = appState().mv_tempo;
    ASSERT_TRUE(tap(QString::fromLatin1(v.leaveBy)));
    // The tap itself only brings up the loading sign; the change of screen comes with the next
    // frame.
    EXPECT_TRUE(object(QStringLiteral("loading")).shown());
    frame();
    EXPECT_EQ(screen(), QString::fromLatin1(v.screenAfter));
    if (v.counterAfter >= 0) EXPECT_EQ(appState().mv_tempo[std::size_t(v.card)], v.counterAfter);
    else EXPECT_EQ(appState().mv_tempo, before);
    EXPECT_EQ(appState().mv_feitas, v.feitasAfter);
    EXPECT_EQ(appState().mv_total, 27);
  }
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
}

TEST_F(BoardTest, PlayButtonsPlayTheShippedSoundOrTheStudentsRecording) {
  // Card item 1 is shipped; the own items after it have a recording that exists, none at all, and
  // one whose file is missing.
  saveOwnItems({{0, "1", "userImg_a.jpg", "voice", "userAudio_1", "0"},
                {0, "1", "userImg_b.jpg", "silent", "", "0"},
                {0, "1", "userImg_c.jpg", "lost", "userAudio_lost", "0"}});
  writeSound(path(QStringLiteral("userAudio_1.wav")));
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  // A play request that comes too early is dropped and not kept for later: the count of two sounds
  // below would otherwise be three.
  board()->PlaySom(2);  // its recording is still loading
  EXPECT_TRUE(speaker.played.empty());
  waitForPictures();
  board()->ChamaFoto(1);
  ASSERT_TRUE(tap(QStringLiteral("btn_play")));
  for (int m = 2; m <= 4; ++m) board()->PlaySom(m);
  ASSERT_EQ(speaker.played.size(), 2u);
  EXPECT_EQ(speaker.played[0], QUrl::fromLocalFile(contentPath(QStringLiteral("audio/Toys-1.wav"))));
  EXPECT_EQ(speaker.played[1], QUrl::fromLocalFile(path(QStringLiteral("userAudio_1.wav"))));
  // Only the missing file is worth a line in the log. An item without a recording is a normal case
  // and stays quiet.
  EXPECT_EQ(log.lines.filter(QStringLiteral("<facets>recording unavailable: ")).size(), 1);
}

}  // namespace
}  // namespace facets::testing
