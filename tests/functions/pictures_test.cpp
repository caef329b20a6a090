// Picture files as the app reads them: checked by their header, decoded at
// the size they are shown or stored at, whatever the camera made.
#include <gtest/gtest.h>

#include <QImageReader>
#include <QTemporaryDir>

#include "core/pictures.h"
#include "support/phone_photo.h"

namespace facets::testing {
namespace {

TEST(Pictures, APictureIsDecodedWithItsShorterSideAtTheShownSizeOnceItIsTwiceThat) {
  struct Case {
    QSize stored;
    int size;
    QSize decoded;
  };
  const Case cases[] = {
      {{1148, 900}, 600, {1148, 900}},       // below twice: its own pixels
      {{1199, 1300}, 600, {1199, 1300}},
      {{1200, 1600}, 600, {600, 800}},
      {{8000, 6000}, 600, {800, 600}},
      {{12000, 9000}, 1148, {1531, 1148}},   // rounded to the nearest pixel
      {{6000, 8000}, 1148, {1148, 1531}},
      {{30000, 2000}, 600, {9000, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored.width()) + "x" + std::to_string(c.stored.height()) + " at " + std::to_string(c.size));
    EXPECT_EQ(pictures::decodeSize(c.stored, c.size), c.decoded);
  }
}

// A 48-megapixel photo (four times Qt's default decoding limit) carrying
// an EXIF turn: its header is read, and it is decoded as its pixels are
// stored, centre-cropped, at the size asked.
TEST(Pictures, AFullResolutionPhotoIsReadAtTheSizeItIsShownAsItsPixelsAreStored) {
  QTemporaryDir dir;
  const QString photo = dir.filePath(QStringLiteral("IMG_0001.JPG"));
  ASSERT_TRUE(writePhonePhoto(photo, 8000, 6000, false, 6));
  ASSERT_GT(8000LL * 6000 * 4, QImageReader::allocationLimit() * 1024LL * 1024);

  QString why;
  const std::optional<pictures::Header> header = pictures::header(photo, &why);
  ASSERT_TRUE(header) << why.toStdString();
  EXPECT_EQ(header->format, QByteArray("jpeg"));
  EXPECT_EQ(header->size, QSize(8000, 6000));

  for (const int size : {600, 1148}) {
    SCOPED_TRACE(size);
    const std::optional<QImage> shown = pictures::loadSquare(photo, size, &why);
    ASSERT_TRUE(shown) << why.toStdString();
    ASSERT_EQ(shown->size(), QSize(size, size));
    // The crop keeps the middle 6000 x 6000: each quadrant fills a quarter.
    EXPECT_TRUE(ofQuadrant(shown->pixel(size / 4, size / 4), 0));
    EXPECT_TRUE(ofQuadrant(shown->pixel(3 * size / 4, size / 4), 1));
    EXPECT_TRUE(ofQuadrant(shown->pixel(size / 4, 3 * size / 4), 2));
    EXPECT_TRUE(ofQuadrant(shown->pixel(3 * size / 4, 3 * size / 4), 3));
  }
  const std::optional<QByteArray> stored = pictures::squareJpeg(photo, 1148, 75, &why);
  ASSERT_TRUE(stored) << why.toStdString();
  EXPECT_EQ(QImage::fromData(*stored, "JPEG").size(), QSize(1148, 1148));
}

TEST(Pictures, TheHeaderRefusesWhatCannotBeDecodedAtTheSizesShown) {
  QTemporaryDir dir;
  const QString text = dir.filePath(QStringLiteral("notes.jpg"));
  QFile file(text);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("hello") == 5);
  file.close();
  QString why;
  EXPECT_FALSE(pictures::header(text, &why));
  EXPECT_FALSE(why.isEmpty());
  EXPECT_FALSE(pictures::header(dir.filePath(QStringLiteral("missing.jpg")), &why));
  EXPECT_EQ(why, QStringLiteral("no file"));

  // Beyond the decoding limit, a picture whose decoder scales while it reads
  // (JPEG, PNG) is taken; one that needs its whole picture in memory is not.
  struct Case {
    const char* name;
    const char* format;
    int side;
    bool taken;
  };
  const Case cases[] = {{"large.jpg", "JPEG", 4000, true}, {"large.png", "PNG", 2100, true}, {"large.bmp", "BMP", 2100, false}};
  const int limit = QImageReader::allocationLimit();
  QImageReader::setAllocationLimit(16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString picture = dir.filePath(QLatin1String(c.name));
    QImage large(c.side, c.side, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    ASSERT_TRUE(large.save(picture, c.format));
    EXPECT_EQ(pictures::header(picture, &why).has_value(), c.taken) << why.toStdString();
    EXPECT_EQ(pictures::loadSquare(picture, 600, &why).has_value(), c.taken) << why.toStdString();
  }
  QImageReader::setAllocationLimit(limit);
}

}  // namespace
}  // namespace facets::testing
