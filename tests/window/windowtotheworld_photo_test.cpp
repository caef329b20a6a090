/*
 * Takes pictures through the lesson's photo button and checks the stored copy, the player's state,
 * the saved profile and the photo on screen. pick() queues a random number and the picker's
 * answer, taps the button and lets settle() run frames until the background work is done. Only
 * then do the tests look at the data folder. Refused, failed or abandoned picks must leave the
 * folder, the state and the rotation as they were.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "core/profile_store.h"
#include "core/pure/player_data.h"
#include "platform/background.h"
#include "support/file_faults.h"
#include "support/phone_photo.h"
#include "window/lesson_fixture.h"

namespace facets::testing {
namespace {

class OwnPhoto : public LessonFixture {
 protected:
  void SetUp() override {
    LessonFixture::SetUp();
    ASSERT_TRUE(pictures.isValid());
    openLesson();
    lesson()->SkipVideo();
  }
  // Writes a flat 300 by 200 picture. The format is passed to save() explicitly, so the name may
  // have a strange suffix or none at all.
  QString picture(const QString& name, const char* format = "PNG") {
    const QString p = pictures.filePath(name);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    EXPECT_TRUE(image.save(p, format));
    return p;
  }
  // Picks `path` with `code` through the photo button, then lets the work
  // away from the main thread finish.
  void pick(const QString& path, int code, int random = 123456) {
    // The number becomes the end of the stored file's name. Zero queues none, for a pick that
    // should stop before a name is needed.
    if (random > 0) random_.next.push_back(random);
    picker.queueAnswer({path, code});
    ASSERT_TRUE(tap(QStringLiteral("btn_add_photo")));
    settle();
  }
  // Work goes back and forth between the background and the main thread, so each turn waits a
  // little and then runs a frame. The loop is bounded so that stuck work fails a check instead of
  // hanging, and lesson() may be null once the screen has closed.
  void settle() {
    for (int n = 0; n < 600 && ((lesson() && lesson()->photoBusy()) || background::inFlight() > 0); ++n) {
      background::waitForIdle(50);
      frame();
    }
    // One more frame, so that what the last finished work changed is on the screen before the
    // checks.
    frame();
  }
  // Lists the photos in the data folder itself, sorted by name, so leftovers that the state does
  // not mention are found too.
  QStringList stored() const {
    return QDir(dataDir.path()).entryList({QStringLiteral("userImg_foto_*")}, QDir::Files, QDir::Name);
  }
  QTemporaryDir pictures;
  // A second name for the fixture's generator, because pick() has a parameter called random that
  // hides it.
  FakeRandom& random_ = random;
};

TEST_F(OwnPhoto, APickIsCopiedByteForByteNamedByDateAndShownUpright) {
  const QString source = picture(QStringLiteral("cat.jpg"), "JPEG");
  pick(source, 1);  // DOWN
  // The name is a fixed prefix, the date digits 202637, the queued number 123456 and the suffix.
  EXPECT_EQ(stored(), QStringList{QStringLiteral("userImg_foto_202637123456.jpg")});
  QFile a(source), b(path(QStringLiteral("userImg_foto_202637123456.jpg")));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), b.readAll());
  EXPECT_EQ(appState().my_photo, "userImg_foto_202637123456.jpg");
  // The picker's code sets the angle: in these tests 0 gives 0, 1 gives 180, 2 gives -90 and 3
  // gives 90.
  EXPECT_EQ(appState().ultima_rotacao, 180);
  EXPECT_EQ(object(QStringLiteral("result_txt")).text(), QStringLiteral("Peguei imagem...>>DOWN - DOWN \n rodei 3"));
  const Node photo = object(QStringLiteral("MyPhoto"));
  EXPECT_TRUE(photo.shown());
  EXPECT_DOUBLE_EQ(photo.rotation(), 180);
  EXPECT_TRUE(photo.image().toString().startsWith(QStringLiteral("image://facets/")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>Show image...")));
  EXPECT_TRUE(log.contains(QStringLiteral("<facets>FILE EXISTS!")));
  PlayerData saved;
  // Read back from disk, which shows that the pick itself saved the profile without any further
  // step.
  ASSERT_EQ(profile_store::read(path(QStringLiteral("userinfo_ana@example.com.dat")), saved), profile_store::ReadResult::Ok);
  EXPECT_EQ(saved.my_photo, "userImg_foto_202637123456.jpg");
  EXPECT_EQ(saved.ultima_rotacao, 180);

  // A later RIGHT photo undoes the 180 first: the view ends at 90.
  pick(picture(QStringLiteral("dog.png")), 3, 10065254);
  EXPECT_DOUBLE_EQ(photo.rotation(), 90);
  EXPECT_EQ(lesson()->ultima_rotacao, 90);
  EXPECT_EQ(appState().my_photo, "userImg_foto_20263710065254.png");
  EXPECT_EQ(stored().size(), 2) << "the earlier file stays";
}

TEST_F(OwnPhoto, TheStoredPhotoComesBackWhenTheLessonOpens) {
  pick(picture(QStringLiteral("cat.png")), 2);  // LEFT
  open(QStringLiteral("menu"));
  open(QStringLiteral("windowtotheworld"));
  // The angle and its text are checked before settle(), so they must be set as the lesson opens;
  // the picture may arrive later.
  EXPECT_EQ(lesson()->ultima_rotacao, -90);
  EXPECT_EQ(object(QStringLiteral("result_txt")).text(), QStringLiteral("Inicio: -90"));
  settle();
  const Node photo = object(QStringLiteral("MyPhoto"));
  EXPECT_TRUE(photo.shown());
  EXPECT_DOUBLE_EQ(photo.rotation(), -90);
}

TEST_F(OwnPhoto, BadPicksChangeNothing) {
  // Not a picture: refused before anything changes.
  QFile text(pictures.filePath(QStringLiteral("notes.png")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("hello");
  text.close();
  // The code asks for 90 degrees, so the rotation of 0 below shows that the refusal came before
  // the turn.
  pick(text.fileName(), 3, 0);
  EXPECT_TRUE(stored().isEmpty());
  EXPECT_EQ(appState().my_photo, "");
  EXPECT_EQ(appState().ultima_rotacao, 0);
  EXPECT_FALSE(object(QStringLiteral("MyPhoto")).shown());
  EXPECT_DOUBLE_EQ(object(QStringLiteral("MyPhoto")).rotation(), 0);
  EXPECT_TRUE(object(QStringLiteral("result_txt")).text().contains(QStringLiteral("notes.png")));

  // A folder's dot and an odd suffix: the decoded format names the file.
  QDir(pictures.path()).mkpath(QStringLiteral("my.pictures"));
  // Cutting the suffix at the last dot of the whole path would give "pictures/cat" here; the
  // stored name must end in .png.
  pick(picture(QStringLiteral("my.pictures/cat")), 0, 20000);
  pick(picture(QStringLiteral("cat.p g")), 0, 20001);
  EXPECT_EQ(stored(), (QStringList{QStringLiteral("userImg_foto_20263720000.png"), QStringLiteral("userImg_foto_20263720001.png")}));

  // The copy fails (the name is taken): the earlier photo and rotation stay.
  pick(picture(QStringLiteral("again.png")), 1, 20001);
  EXPECT_EQ(appState().my_photo, "userImg_foto_20263720001.png");
  EXPECT_EQ(appState().ultima_rotacao, 0);
  EXPECT_DOUBLE_EQ(object(QStringLiteral("MyPhoto")).rotation(), 0);
  EXPECT_TRUE(log.lines.filter(QStringLiteral("<facets>photo not stored")).size() == 1);
}

TEST_F(OwnPhoto, OnePickIsHandledOnceAndNeverAfterTheScreenCloses) {
  const QString source = picture(QStringLiteral("cat.png"));
  // One number and one answer are queued for two calls; the second call must return without
  // starting a pick of its own.
  random.next.push_back(30000);
  picker.queueAnswer({source, 0});
  lesson()->AddPhoto();
  lesson()->AddPhoto();  // while the first is being stored
  settle();
  EXPECT_EQ(stored().size(), 1);

  // A pick whose answer comes after the screen has closed.
  class LatePicker : public Picker {
   public:
    // Keeps the callback instead of answering, so the test decides when the answer comes.
    std::function<void(std::optional<PickedPicture>)> pending;
   protected:
    void pickFromDevice(std::function<void(std::optional<PickedPicture>)> done) override { pending = std::move(done); }
  } late;
  context.picker = &late;
  lesson()->AddPhoto();
  open(QStringLiteral("menu"));
  // The lesson that asked is gone by now; its callback must notice this and store nothing.
  late.pending(PickedPicture{source, 0});
  settle();
  EXPECT_EQ(stored().size(), 1);
  // late is a local object, so the context must stop pointing to it before the test ends.
  context.picker = &picker;
}

// 108 megapixels, as the largest phone cameras take: taken as it is,
// and shown at the photo's size.
TEST_F(OwnPhoto, APhoneCamerasFullPhotoIsTakenAndShown) {
  const QString source = pictures.filePath(QStringLiteral("IMG_0108.jpg"));
  ASSERT_TRUE(writePhonePhoto(source, 12000, 9000, false, 6));
  pick(source, 2);
  EXPECT_EQ(stored(), QStringList{QStringLiteral("userImg_foto_202637123456.jpg")});
  // The same size as the source: the photo is not scaled down or encoded again for storage.
  EXPECT_EQ(QFileInfo(path(stored().value(0))).size(), QFileInfo(source).size());
  EXPECT_EQ(appState().my_photo, "userImg_foto_202637123456.jpg");
  EXPECT_EQ(object(QStringLiteral("result_txt")).text(), QStringLiteral("Peguei imagem...>>LEFT - DOWN \n rodei 1"));
  const Node photo = object(QStringLiteral("MyPhoto"));
  EXPECT_TRUE(photo.shown());
  EXPECT_DOUBLE_EQ(photo.rotation(), -90);
  EXPECT_TRUE(photo.image().toString().startsWith(QStringLiteral("image://facets/")));
  EXPECT_FALSE(log.contains(QStringLiteral("<facets>photo not shown")));
}

// The lesson closes while the picked photo is being copied: the copy, which
// nothing would refer to, is not left in the data folder.
TEST_F(OwnPhoto, ACopyTheLessonClosesBeforeItIsKeptIsRemoved) {
  // The changing pixels compress far worse than one flat colour, which makes a large file and
  // keeps the copy busy for longer.
  QImage large(2400, 1800, QImage::Format_RGB32);
  for (int y = 0; y < large.height(); ++y)
    for (int x = 0; x < large.width(); ++x) large.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
  const QString source = pictures.filePath(QStringLiteral("large.png"));
  ASSERT_TRUE(large.save(source));
  random_.next.push_back(40000);
  picker.queueAnswer({source, 0});
  lesson()->AddPhoto();
  // Until the pick is checked and its copy has started.
  for (int n = 0; n < 600 && !object(QStringLiteral("result_txt")).text().startsWith(QStringLiteral("Peguei")); ++n) {
    // Short waits, so that the loop ends soon after the text changes and the copy is still under
    // way.
    background::waitForIdle(20);
    frame();
  }
  // If the copy were already finished, closing the lesson would no longer test what happens to an
  // abandoned one.
  ASSERT_TRUE(lesson()->photoBusy());
  open(QStringLiteral("menu"));
  background::waitForIdle(30000);
  EXPECT_TRUE(stored().isEmpty());
  EXPECT_EQ(appState().my_photo, "");
}

// A full disk: nothing changes, and the child is told.
TEST_F(OwnPhoto, APhotoTheDiskCannotTakeChangesNothingAndTheChildIsTold) {
  const QString source = picture(QStringLiteral("cat.png"));
  {
    // Lives only in this block, which covers the whole pick because pick() settles before it
    // returns; the checks run without the limit.
    const FileSizeLimit full(16);
    pick(source, 1);
  }
  EXPECT_TRUE(stored().isEmpty());
  EXPECT_EQ(appState().my_photo, "");
  // Code 1 would have given 180, so the angle too must wait until the copy has succeeded.
  EXPECT_EQ(appState().ultima_rotacao, 0);
  EXPECT_EQ(log.lines.filter(QStringLiteral("<facets>photo not stored: File too large")).size(), 1);
  const Node box = object(QStringLiteral("popUp_Box"));
  EXPECT_TRUE(box.shown());
  EXPECT_EQ(box.child(5).text(), QStringLiteral("There is no room left on this device; your progress is kept as it was"));
}

}  // namespace
}  // namespace facets::testing
