// A phone camera's full-resolution photo picked for a new item.
#include <gtest/gtest.h>

#include <QImageReader>

#include "support/phone_photo.h"
#include "vocabulary_fixture.h"

namespace facets::testing {
namespace {

class FullPhotoTest : public VocabularyFixture {};

// 48 megapixels, a quarter more than the decoder's default limit allows at
// once: stored as the usual 1148 x 1148 square, its middle kept.
TEST_F(FullPhotoTest, APhoneCamerasFullPhotoIsStoredAsTheUsualSquare) {
  QTemporaryDir photos;
  const QString source = photos.filePath(QStringLiteral("IMG_0002.jpg"));
  ASSERT_TRUE(writePhonePhoto(source, 8000, 6000, false, 8));
  clock.date = QDate(2020, 1, 5);
  appState().email = "ana@example.com";
  openBoard(nlohmann::json::array({card("Toys", 1)}), 0);
  random.next.push_back(123456);
  picker.queueAnswer({source, 3});
  ASSERT_TRUE(tap(QStringLiteral("item%1").arg(board()->qtd_itens)));
  ASSERT_TRUE(tap(QStringLiteral("btn_gallery")));
  for (int n = 0; n < 500 && board()->storing(); ++n) {
    background::waitForIdle(20);
    frame();
  }
  EXPECT_FALSE(object(QStringLiteral("pop_form")).property("failed").toBool());
  EXPECT_EQ(board()->InitMyFile, "userImg_202015123456.jpg");
  EXPECT_EQ(board()->ultima_rotacao, 90);
  const QImage stored(path(QStringLiteral("userImg_202015123456.jpg")), "JPEG");
  ASSERT_EQ(stored.size(), QSize(1148, 1148));
  // Its pixels as the camera stored them: the views turn it.
  EXPECT_TRUE(ofQuadrant(stored.pixel(287, 287), 0));
  EXPECT_TRUE(ofQuadrant(stored.pixel(861, 287), 1));
  EXPECT_TRUE(ofQuadrant(stored.pixel(287, 861), 2));
  EXPECT_TRUE(ofQuadrant(stored.pixel(861, 861), 3));
  EXPECT_FALSE(object(QStringLiteral("pop_form")).property("preview").toUrl().isEmpty());
}

}  // namespace
}  // namespace facets::testing
