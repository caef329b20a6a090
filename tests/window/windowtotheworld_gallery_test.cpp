// The device's gallery dialog over the lesson and the back key.
#include <QCoreApplication>
#include <QQuickItem>
#include <QTemporaryDir>

#include "platform/device_services.h"
#include "platform/background.h"
#include "window/lesson_fixture.h"

namespace facets::testing {
namespace {

class GalleryBack : public LessonFixture {
 protected:
  // The dialog is drawn in the window's overlay, shown only while a popup is.
  bool dialogShown() const {
    for (QQuickItem* item : window->contentItem()->childItems())
      if (QByteArray(item->metaObject()->className()) == "QQuickOverlay" && item->isVisible()) return true;
    return false;
  }
  DevicePicker device;
};

// The back key closes the dialog first; the lesson stays and takes the next
// pick; only then does the key leave it.
TEST_F(GalleryBack, TheBackKeyClosesTheGalleryBeforeItLeavesTheLesson) {
  context.picker = &device;
  openLesson();
  lesson()->SkipVideo();
  ASSERT_TRUE(tap(QStringLiteral("btn_add_photo")));
  frame();
  ASSERT_EQ(stage->openOverScreen(), 1);
  EXPECT_TRUE(dialogShown());
  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("windowtotheworld"));
  EXPECT_FALSE(dialogShown());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(stage->openOverScreen(), 0);

  QTemporaryDir pictures;
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  ASSERT_TRUE(image.save(pictures.filePath(QStringLiteral("cat.png"))));
  random.next.push_back(123456);
  device.queueAnswer({pictures.filePath(QStringLiteral("cat.png")), 0});
  ASSERT_TRUE(tap(QStringLiteral("btn_add_photo")));
  for (int n = 0; n < 600 && (lesson()->photoBusy() || background::inFlight() > 0); ++n) {
    background::waitForIdle(50);
    frame();
  }
  EXPECT_EQ(appState().my_photo, "userImg_foto_202637123456.png");

  pressBack();
  frame();
  EXPECT_EQ(screen(), QStringLiteral("menu"));
  context.picker = &picker;
}

}  // namespace
}  // namespace facets::testing
