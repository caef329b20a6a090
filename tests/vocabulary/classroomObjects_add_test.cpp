/*
 * Adds a child's own word to a vocabulary board, from the tap on the add button to the reloaded
 * board. A test queues the random number and the picker's answer, then taps through the form. The
 * picture is stored in the background, so stored() has to come before a look at the files, unless
 * the test is about pressing OK or back too early. Results are read from the app state, the data
 * folder, the profile record and the log.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>

#include "accounts/profile_files.h"
#include "core/pictures.h"
#include "core/profile_store.h"
#include "core/pure/saved_items.h"
#include "support/file_faults.h"
#include "vocabulary_fixture.h"

namespace facets::testing {
namespace {

// Sets the date and the signed-in e-mail the expected file names are built from. Source pictures
// lie in `photos`, apart from the data folder, so ownFiles() does not count them.
class AddItemTest : public VocabularyFixture {
 protected:
  void SetUp() override {
    VocabularyFixture::SetUp();
    ASSERT_TRUE(photos.isValid());
    // Picture names carry the date without padding: 2020, 1 and 5 give "202015", then comes the
    // queued number, so 123456 makes userImg_202015123456.
    clock.date = QDate(2020, 1, 5);
    appState().email = "ana@example.com";
  }
  // The data is PNG whatever `name` ends with, so "pen.jpg" holds a PNG. A folder in `name` must
  // exist already, or the save fails.
  QString photo(const QString& name, QSize size = QSize(1200, 800)) {
    const QString file = photos.path() + QLatin1Char('/') + name;
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
      for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x % 251, y % 241, 90));
    EXPECT_TRUE(image.save(file, "PNG"));
    return file;
  }
  // Opens the form from the board's add button and picks `file`.
  void pick(const QString& file, int orientation, int number) {
    // Number and answer are queued before the gallery button is tapped, since the tap sets off the
    // pick that uses them. An ASSERT that fails in here ends pick() but not the test that called
    // it.
    random.next.push_back(number);
    picker.queueAnswer({file, orientation});
    ASSERT_TRUE(tap(addButton()));
    ASSERT_TRUE(object(QStringLiteral("pop_form")).shown());
    ASSERT_TRUE(tap(QStringLiteral("btn_gallery")));
  }
  // Gives up after 500 rounds, so a store that never ends fails the checks that follow instead of
  // hanging the run. It returns at once when nothing is being stored.
  void stored() {
    for (int n = 0; n < 500 && board()->storing(); ++n) {
      background::waitForIdle(20);
      frame();
    }
  }
  // The add button is the board's last item: with 4 words it is item5. The number depends on the
  // open board, so ask for it after openBoard().
  QString addButton() const { return QStringLiteral("item%1").arg(board()->qtd_itens); }
  QStringList ownFiles() const {
    return QDir(dataDir.path()).entryList({QStringLiteral("userImg_*"), QStringLiteral("userAudio_*")}, QDir::Files);
  }
  QTemporaryDir photos;
};

TEST_F(AddItemTest, APickedPictureIsStoredAsASquareJpegUnderItsDatedName) {
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  const QString source = photo(QStringLiteral("holiday.png"));
  pick(source, 2, 123456);
  // The tap returns while the picture is still being stored; the form shows as busy until then.
  EXPECT_TRUE(object(QStringLiteral("pop_form")).property("busy").toBool());
  stored();
  EXPECT_FALSE(object(QStringLiteral("pop_form")).property("busy").toBool());
  EXPECT_EQ(board()->InitMyFile, "userImg_202015123456.png");
  // Orientation 2 is recorded as -90. The stored bytes, compared below, are those of the picture
  // unturned, so the rotation is kept beside the file and not worked into it.
  EXPECT_EQ(board()->ultima_rotacao, -90);
  // JPEG data whatever the name says, 1148 x 1148, the resampled picture.
  QImageReader reader(path(QStringLiteral("userImg_202015123456.png")));
  // The name ends in .png but the data is JPEG; without this Qt goes by the suffix first.
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format(), QByteArray("jpeg"));
  EXPECT_EQ(reader.size(), QSize(1148, 1148));
  QFile file(path(QStringLiteral("userImg_202015123456.png")));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Byte for byte what the picture code returns for the same source, so nothing is lost or added
  // on the way to the file.
  EXPECT_EQ(file.readAll(), *pictures::squareJpeg(source, 1148, 75));
  EXPECT_EQ(QImage(source).size(), QSize(1200, 800));  // the picked file is left as it was
  EXPECT_FALSE(object(QStringLiteral("pop_form")).property("preview").toUrl().isEmpty());
}

TEST_F(AddItemTest, TransparentPartsOfAPickedPictureAreStoredWhite) {
  openBoard(nlohmann::json::array({card("Toys", 0)}), 0);
  QImage see(800, 800, QImage::Format_ARGB32);
  see.fill(Qt::transparent);
  // Columns 0 to 399 stay transparent and 400 to 799 become opaque blue.
  for (int y = 0; y < 800; ++y)
    for (int x = 400; x < 800; ++x) see.setPixel(x, y, qRgb(20, 40, 200));
  const QString file = photos.path() + QStringLiteral("/sticker.png");
  ASSERT_TRUE(see.save(file));
  pick(file, 0, 10101);
  stored();
  // The format is given because the file name says .png.
  const QImage kept(path(QStringLiteral("userImg_20201510101.png")), "JPEG");
  ASSERT_EQ(kept.size(), QSize(1148, 1148));
  // 800 pixels are scaled to 1148, a factor of 1.435: column 200 comes from about column 139, in
  // the clear half, and column 900 from about 627, in the blue one. The limits leave room for JPEG
  // loss.
  EXPECT_GT(qGray(kept.pixel(200, 574)), 245);  // was see-through
  EXPECT_LT(qRed(kept.pixel(900, 574)), 60);   // was blue
  EXPECT_GT(qBlue(kept.pixel(900, 574)), 170);
}

TEST_F(AddItemTest, OkWritesEveryStoredItemThenTheNewOneLastAndReloadsTheBoard) {
  // Items of three cards. Card 3 is the one opened below, so "bear" shows on its board; card 7 is
  // not among the four cards made here, and its item must be kept all the same.
  const std::vector<MyClass> earlier = {{0, "1", "userImg_a.jpg", "apple", "userAudio_a", "0"},
                                        {3, "0", "userImg_b.jpg", "bear", "", "90"},
                                        {7, "1", "userImg_c.jpg", "cat", "", "180"}};
  // `saved` is the text before the board opens, `kept` the items expected ahead of the new one.
  struct Case {
    const char* name;
    Text saved;
    std::vector<MyClass> kept;
  };
  const Case cases[] = {
      {"absent after a reset", std::nullopt, {}},
      {"empty", std::string(), {}},
      {"items of every card, kept in place", JsonHelper::ToJson(earlier), earlier},
  };
  nlohmann::json cards = nlohmann::json::array();
  for (int i = 0; i < 4; ++i) cards.push_back(card("C" + std::to_string(i), 1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the board opens, so that it loads with these items.
    appState().PlayerCards_Array = c.saved;
    openBoard(cards, 3);
    pick(photo(QStringLiteral("pen.jpg")), 2, 55555);
    Node field = object(QStringLiteral("text_form"));
    field.setText(QStringLiteral("pen"));
    ASSERT_EQ(field.text(), QStringLiteral("pen"));
    stored();
    ASSERT_TRUE(tap(QStringLiteral("btn_ok")));

    std::vector<MyClass> expected = c.kept;
    // OK writes the whole list again with `tipo` "1" throughout; "bear" went in with "0".
    for (MyClass& r : expected) r.tipo = "1";
    // The new item carries the number of the open card, 3, and orientation 2 as "-90".
    expected.push_back({3, "1", "userImg_20201555555.jpg", "pen", "", "-90"});
    EXPECT_EQ(appState().PlayerCards_Array, JsonHelper::ToJson(expected, true));
    PlayerData record;
    // The record on disk must match as well, not just the state in memory.
    ASSERT_EQ(profile_store::read(path(QStringLiteral("userinfo_ana@example.com.dat")), record),
              profile_store::ReadResult::Ok);
    EXPECT_EQ(record.PlayerCards_Array, appState().PlayerCards_Array);

    frame();  // the board is loaded again
    EXPECT_EQ(screen(), QStringLiteral("classroomObjects"));
    const int own = c.kept.empty() ? 2 : 3;  // after the shipped item (and "bear" of card 3)
    EXPECT_EQ(object(QStringLiteral("foto%1").arg(own)).child(3).text(), QStringLiteral("pen"));
    // One photo more would mean that an item of another card, "apple" or "cat", had slipped onto
    // this board.
    EXPECT_FALSE(object(QStringLiteral("foto%1").arg(own + 1)));
    // The reloaded board starts without a picked picture, so a further OK cannot store this one
    // again.
    EXPECT_TRUE(board()->InitMyFile.empty());
  }
}

TEST_F(AddItemTest, OkWithoutAPicturePickedOnThisScreenStoresNothing) {
  appState().PlayerCards_Array = "";
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  ASSERT_TRUE(tap(addButton()));
  // OK is offered only once a picture is chosen.
  EXPECT_FALSE(object(QStringLiteral("btn_ok")).property("enabled").toBool());
  // tap() reports success on a disabled button too; the proof is that the form stays open.
  ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  EXPECT_TRUE(object(QStringLiteral("pop_form")).shown());
  // Called directly, past the disabled button, to reach the board's own check. It closes the form
  // and stores nothing.
  board()->OkForm();
  frame();
  EXPECT_EQ(appState().PlayerCards_Array, "");
  EXPECT_FALSE(object(QStringLiteral("loading")).shown());
  EXPECT_FALSE(object(QStringLiteral("pop_form")).shown());
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>no picture picked: nothing stored")));
}

// "Just explore": no profile to keep a word in. The form says how to get
// one, and even an OK stores nothing, in no file shared by explorers.
TEST_F(AddItemTest, WithoutAProfileTheFormAsksForOneAndStoresNothing) {
  DataModel shared;
  shared.PlayerCards_Array = R"([{"id":0,"texto":"someone else's"}])";
  // With an empty e-mail the profile's file name comes down to "userinfo_.dat". One with
  // somebody's words is put there first, so that any write to it would show.
  writeProfileFile(path(QStringLiteral("userinfo_.dat")), shared);
  QFile old(path(QStringLiteral("userinfo_.dat")));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  const QByteArray before = old.readAll();
  old.close();

  appState().email = "";
  appState().PlayerCards_Array = "";
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  ASSERT_TRUE(tap(addButton()));
  ASSERT_TRUE(object(QStringLiteral("pop_form")).shown());
  EXPECT_TRUE(object(QStringLiteral("no_profile")).shown());
  EXPECT_FALSE(object(QStringLiteral("btn_gallery")).shown());
  EXPECT_FALSE(object(QStringLiteral("text_form")).shown());
  EXPECT_FALSE(object(QStringLiteral("btn_ok")).shown());
  // With nothing to confirm, the cancel button is labelled OK; signed in, it reads Cancel, as
  // checked at the end.
  EXPECT_EQ(object(QStringLiteral("btn_cancel")).text(), QStringLiteral("OK"));

  random.next.push_back(31337);
  picker.queueAnswer({photo(QStringLiteral("cup.png")), 0});
  board()->OpenCamera();  // not offered, but should a picture arrive
  stored();
  board()->OkForm();
  frame();
  EXPECT_EQ(appState().PlayerCards_Array, "");
  EXPECT_FALSE(object(QStringLiteral("loading")).shown());
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>no profile chosen: nothing stored")));
  // Opened afresh, so the bytes are read again from the start of the file now on disk.
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), before);
  EXPECT_EQ(QDir(dataDir.path()).entryList({QStringLiteral("userinfo_*")}, QDir::Files),
            QStringList{QStringLiteral("userinfo_.dat")});

  // Signed in, the same button offers the whole form.
  appState().email = "ana@example.com";
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  ASSERT_TRUE(tap(addButton()));
  EXPECT_FALSE(object(QStringLiteral("no_profile")).shown());
  EXPECT_TRUE(object(QStringLiteral("btn_gallery")).shown());
  EXPECT_EQ(object(QStringLiteral("btn_cancel")).text(), QStringLiteral("Cancel"));
}

TEST_F(AddItemTest, APicturePickedBeforeCancellingIsStoredByALaterOk) {
  openBoard(nlohmann::json::array({card("Toys", 0)}), 0);
  pick(photo(QStringLiteral("dog.png")), 0, 777777);
  stored();
  ASSERT_TRUE(tap(QStringLiteral("btn_cancel")));
  EXPECT_FALSE(object(QStringLiteral("pop_form")).shown());
  // The board was not reloaded in between, so it still has the picture from before the cancel, and
  // OK is offered without a new pick.
  ASSERT_TRUE(tap(addButton()));
  ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  const auto items = JsonHelper::FromJson(*appState().PlayerCards_Array);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ(items->front().imagem, "userImg_202015777777.png");
  EXPECT_EQ(items->front().rotacao, "0");
  // No word was typed; the item is stored with an empty text instead of being refused.
  EXPECT_EQ(items->front().texto, "");
}

TEST_F(AddItemTest, OkWaitsForTheBigPictureBeingStored) {
  openBoard(nlohmann::json::array({card("Toys", 0)}), 0);
  // 4032 x 3024 pixels take long enough to store that OK can be tapped meanwhile. The next line
  // checks that this is still so, since otherwise the test would not cover the wait.
  pick(photo(QStringLiteral("big.jpg"), QSize(4032, 3024)), 3, 424242);
  ASSERT_TRUE(board()->storing());
  ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  // OK closes the form and shows the loading sign at once; the item itself follows when the file
  // is there.
  EXPECT_TRUE(object(QStringLiteral("loading")).shown());
  EXPECT_FALSE(object(QStringLiteral("pop_form")).shown());
  EXPECT_EQ(appState().PlayerCards_Array, "");  // not before the file is there
  stored();
  frame();
  const auto items = JsonHelper::FromJson(*appState().PlayerCards_Array);
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ(items->front().imagem, "userImg_202015424242.jpg");
  // Orientation 3 is recorded as "90", where 2 gave "-90" and 0 gives "0".
  EXPECT_EQ(items->front().rotacao, "90");
  EXPECT_EQ(QImageReader(path(QStringLiteral("userImg_202015424242.jpg"))).size(), QSize(1148, 1148));
}

TEST_F(AddItemTest, AfterOkTheBoardShowsThePageOfTheNewWord) {
  openBoard(nlohmann::json::array({card("Toys", 4)}), 0);  // the add button is item 5, on page 2
  object(QStringLiteral("ScrollView2")).setHorizontalScroll(1);  // the last page
  pick(photo(QStringLiteral("owl.png")), 0, 24680);
  stored();
  ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  frame();  // the board again
  ASSERT_EQ(screen(), QStringLiteral("classroomObjects"));
  // Pages count from 0, so the second page is 1.
  EXPECT_EQ(object(QStringLiteral("ScrollView2")).property("page").toInt(), 1);
  // `id_item` is back at 0 once the board has used it. Opening the board again therefore starts on
  // the first page.
  EXPECT_EQ(appState().id_item, 0);  // only once
  open(QStringLiteral("classroomObjects"));
  EXPECT_EQ(object(QStringLiteral("ScrollView2")).property("page").toInt(), 0);
}

TEST_F(AddItemTest, ADotInAFolderNameDoesNotCount) {
  openBoard(nlohmann::json::array({card("Toys", 0)}), 0);
  // The folder has to exist before photo() saves into it.
  QDir(photos.path()).mkpath(QStringLiteral("my.pictures"));
  pick(photo(QStringLiteral("my.pictures/cat.png")), 0, 11111);
  stored();
  // The ending comes from the file's own name; cut at the first dot of the path it would have been
  // ".pictures/cat.png".
  EXPECT_EQ(board()->InitMyFile, "userImg_20201511111.png");
  EXPECT_FALSE(object(QStringLiteral("pop_form")).property("failed").toBool());
  EXPECT_EQ(QImageReader(path(QStringLiteral("userImg_20201511111.png"))).size(), QSize(1148, 1148));
}

TEST_F(AddItemTest, PicksThatCannotBeStoredLeaveNothingBehind) {
  openBoard(nlohmann::json::array({card("Toys", 0)}), 0);
  ASSERT_TRUE(tap(addButton()));
  // A file that is no picture: the form tells the student.
  const QString junk = photos.path() + QStringLiteral("/notes.png");
  QFile file(junk);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The name promises a PNG, so the mistake comes out only when the content is read.
  file.write("hello");
  file.close();
  picker.queueAnswer({junk, 0});
  ASSERT_TRUE(tap(QStringLiteral("btn_gallery")));
  stored();
  EXPECT_TRUE(object(QStringLiteral("pop_form")).property("failed").toBool());
  // The line ends with a reason, so it is looked up by its start; one pick must give exactly one
  // such line.
  EXPECT_EQ(log.lines.filter(QStringLiteral("<facets>picked picture not stored: ")).size(), 1);
  EXPECT_TRUE(board()->InitMyFile.empty());
  EXPECT_TRUE(ownFiles().isEmpty());
}

TEST_F(AddItemTest, AnUnreadableSavedTextIsBackedUpBeforeItIsReplaced) {
  // Text that cannot be parsed. The new item replaces it, so the old text has to be copied away
  // first or it would be lost.
  appState().PlayerCards_Array = "{\"Items\": [ broken";
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  EXPECT_TRUE(object(QStringLiteral("foto1")));  // the board still works
  pick(photo(QStringLiteral("owl.png")), 0, 31337);
  stored();
  ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  // The date is padded here, 20200105, unlike the 202015 in picture names.
  QFile backup(path(QStringLiteral("savedItems_backup_20200105.json")));
  ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
  EXPECT_EQ(backup.readAll(), QByteArray("{\"Items\": [ broken"));
  EXPECT_TRUE(log.lines.filter(QStringLiteral("kept in savedItems_backup_20200105.json")).size() == 1);
  const auto items = JsonHelper::FromJson(*appState().PlayerCards_Array);
  ASSERT_TRUE(items);
  // Nothing could be taken over from the broken text, so the new item stands alone.
  EXPECT_EQ(items->size(), 1u);
}

TEST_F(AddItemTest, AFullBoardRefusesAnotherItem) {
  std::vector<MyClass> own;
  // 98 own items on a card with no shipped ones.
  for (int k = 0; k < 98; ++k) own.push_back({0, "1", "userImg_" + std::to_string(k) + ".jpg", "w", "", "0"});
  appState().PlayerCards_Array = JsonHelper::ToJson(own);
  openBoard(nlohmann::json::array({card("Toys", 0)}), 0);
  EXPECT_EQ(board()->qtd_fotos, 98);
  // The 98 photos and the add button.
  EXPECT_EQ(board()->qtd_itens, 99);
  // Called directly: the limit must hold in the board itself, whatever the button does.
  board()->ShowForm();
  EXPECT_FALSE(object(QStringLiteral("pop_form")).shown());
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>board full: 98 items, no more can be added")));
}

// OK waits for the picture still being stored; the back key pressed then
// waits for the item, which is stored and saved before the board is left.
TEST_F(AddItemTest, BackWhileOkWaitsForThePictureKeepsTheItem) {
  appState().PlayerCards_Array = "";
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  // Larger than photo()'s usual size, so that the picture is still being stored when OK and back
  // arrive; the next line makes sure of it.
  pick(photo(QStringLiteral("kite.png"), QSize(2400, 1600)), 0, 424242);
  ASSERT_TRUE(board()->storing());
  object(QStringLiteral("text_form")).setText(QStringLiteral("kite"));
  ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  // Pressed while OK is still waiting. Leaving right away would lose the item, as it has not been
  // added yet.
  pressBack();
  stored();
  step(0.2);
  EXPECT_EQ(screen(), QStringLiteral("myvocabulary"));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>back: the new item is stored first")));
  const auto items = JsonHelper::FromJson(appState().PlayerCards_Array.value_or(""));
  ASSERT_TRUE(items);
  ASSERT_EQ(items->size(), 1u);
  EXPECT_EQ((*items)[0].imagem, "userImg_202015424242.png");
  EXPECT_EQ((*items)[0].texto, "kite");
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("userImg_202015424242.png"))));
  PlayerData record;
  // Saved to disk too, so the word outlasts the app state.
  ASSERT_EQ(profile_store::read(path(QStringLiteral("userinfo_ana@example.com.dat")), record),
            profile_store::ReadResult::Ok);
  EXPECT_EQ(record.PlayerCards_Array, appState().PlayerCards_Array);
}

// A full disk: the child is told, in the message box over the form, when
// the picked picture cannot be stored and when the item cannot be saved;
// the board goes on once the message is read.
TEST_F(AddItemTest, OnAFullDiskTheChildIsToldAndTheBoardGoesOn) {
  appState().PlayerCards_Array = "";
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  const Node box = object(QStringLiteral("popUp_Box"));
  const QString told = QStringLiteral("There is no room left on this device; your progress is kept as it was");
  // Made before the limit is set, because the limit holds for the whole process and would stop
  // this file as well.
  const QString kite = photo(QStringLiteral("kite.png"));
  {
    // 64 bytes are too few for the picture. stored() stays inside the block, so the background
    // write ends before the limit is lifted.
    const FileSizeLimit full(64);
    pick(kite, 0, 11111);
    stored();
  }
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(box.child(5).text(), told);
  EXPECT_FALSE(object(QStringLiteral("pop_form")).property("failed").toBool()) << "the picture itself was fine";
  EXPECT_TRUE(board()->InitMyFile.empty());
  // A write that broke off must not leave part of a picture in the data folder.
  EXPECT_TRUE(ownFiles().isEmpty());
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  EXPECT_FALSE(box.shown());

  // The form is still open, so the gallery is tapped directly; pick() would go through the add
  // button again.
  random.next.push_back(22222);
  picker.queueAnswer({kite, 0});
  ASSERT_TRUE(tap(QStringLiteral("btn_gallery")));
  stored();
  ASSERT_EQ(board()->InitMyFile, "userImg_20201522222.png");
  {
    // The picture is stored by now, so this time it is the profile that cannot be written.
    const FileSizeLimit full(64);
    ASSERT_TRUE(tap(QStringLiteral("btn_ok")));
  }
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(box.child(5).text(), told);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("userinfo_ana@example.com.dat"))));
  EXPECT_EQ(log.lines.filter(QStringLiteral("<facets>profile not saved: ")).size(), 1);
  // Gives the board time to reload too early, which the next check would notice.
  step(0.5);
  EXPECT_FALSE(board()->InitMyFile.empty()) << "not reloaded while the message is shown";
  ASSERT_TRUE(tap(QStringLiteral("Ok_msg")));
  frame();
  EXPECT_EQ(screen(), QStringLiteral("classroomObjects"));
  // Reading the message lets the reload go ahead, and the new board has no picked picture.
  EXPECT_TRUE(board()->InitMyFile.empty());
}

}  // namespace
}  // namespace facets::testing
