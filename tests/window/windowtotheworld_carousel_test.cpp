#include <QQuickItem>
#include <set>

#include "core/cues.h"
#include "core/device_prefs.h"
#include "window/lesson_fixture.h"

namespace facets::testing {
namespace {

class Carousel : public LessonFixture {
 protected:
  void openGame(int w, int h) {
    openLesson(w, h);
    lesson()->SkipVideo();
    lesson()->clickLabel2();
    lesson()->GotoFotos();
    frame();  // the first frame it is shown builds the strip
    ASSERT_TRUE(carousel()->built());
  }
  // Taps the copy of picture `a`, wherever it lies.
  void tapPicture(int a) {
    for (int i = 0; i < 23; ++i) {
      if (carousel()->img[std::size_t(i)].property("number").toInt() == a) {
        carousel()->SelecionaFoto(a, i);
        return;
      }
    }
    FAIL() << "no copy of picture " << a;
  }
};

TEST_F(Carousel, FiguresForAPhoneAndATablet) {
  struct Case {
    QSize size;
    int speed, posIni;
    float S;
    double y;  // of every picture, from the bottom
  };
  for (const Case& c : {Case{{1080, 720}, -8, -720, 693.f, 720 / 2 - 200}, Case{{768, 1024}, -5, -512, 352.f, 1024 / 2 - 300}}) {
    SetUp();
    log.lines.clear();
    openGame(c.size.width(), c.size.height());
    CriaImagens* game = carousel();
    EXPECT_EQ(game->speed, c.speed);
    EXPECT_EQ(game->pos_ini, c.posIni);
    EXPECT_FLOAT_EQ(game->spacing(), c.S);
    EXPECT_FLOAT_EQ(game->scale, c.size.width() == 768 ? 1.f : 1.4f);
    std::set<int> pictures;
    for (int i = 0; i < 23; ++i) {
      const Node copy = game->img[std::size_t(i)];
      EXPECT_EQ(copy.name(), QStringLiteral("img%1").arg(i));
      EXPECT_EQ(copy.parent().name(), QStringLiteral("IMG_array"));
      EXPECT_NEAR(copy.position().y(), c.y, 0.01);
      if (i > 0) {
        EXPECT_NEAR(copy.position().x() - game->img[std::size_t(i - 1)].position().x(), c.S, 0.01);
      }
      pictures.insert(copy.property("number").toInt());
    }
    EXPECT_EQ(pictures.size(), 23u) << "each picture once";
    EXPECT_EQ(log.count(QStringLiteral("coloquei a img 22")), 1);
    // The strip moves by the speed each frame.
    const double x = object(QStringLiteral("GRP_Array")).position().x();
    frame();
    EXPECT_NEAR(object(QStringLiteral("GRP_Array")).position().x(), x + c.speed, 0.01);
    TearDown();
  }
}

TEST_F(Carousel, RecyclesTheLeftmostPictureBehindTheRightmost) {
  openGame(1080, 720);
  CriaImagens* game = carousel();
  const double right = game->img[22].position().x();
  const double y = game->img[0].position().y();
  // The strip starts at x 0; the first threshold is -720.
  for (int n = 0; n < 200 && game->pos_ini == -720; ++n) frame();
  EXPECT_EQ(game->pos_ini, -720 - 1040);
  const double moved = object(QStringLiteral("GRP_Array")).position().x();
  EXPECT_NEAR(game->img[0].position().x(), right + moved + 693, 0.01) << "behind the rightmost";
  EXPECT_NEAR(game->img[0].position().y(), y, 0.01);
}

TEST_F(Carousel, TwoWrongTapsInAPauseGiveOnePause) {
  openGame(1280, 720);
  CriaImagens* game = carousel();
  tapPicture(0);
  EXPECT_TRUE(game->PauseGame);
  EXPECT_EQ(game->speed, 0);
  EXPECT_EQ(object(QStringLiteral("filtro")).parameter("alerta"), 1);
  step(0.2);
  tapPicture(1);
  EXPECT_EQ(log.count(QStringLiteral("ERRO")), 1);
  const double x = object(QStringLiteral("GRP_Array")).position().x();
  step(0.1);
  EXPECT_DOUBLE_EQ(object(QStringLiteral("GRP_Array")).position().x(), x) << "still while paused";
  step(0.15);
  EXPECT_FALSE(game->PauseGame);
  EXPECT_EQ(game->speed, -10);
  EXPECT_EQ(object(QStringLiteral("filtro")).parameter("alerta"), 0);
  EXPECT_EQ(log.count(QStringLiteral("ERRO HERE!!! <<<<<<<<<<<<<<<<<")), 1);
}

TEST_F(Carousel, TheEleventhRightTapWinsAtTheNextFrameStepEvenAfterAPause) {
  appState().email = "ana@example.com";
  openGame(1280, 720);
  CriaImagens* game = carousel();
  step(2);
  for (int a : {2, 5, 6, 7, 8, 10, 12, 13, 18, 19}) tapPicture(a);
  tapPicture(0);  // a pause
  tapPicture(20);  // the eleventh, during the pause
  EXPECT_EQ(game->validouTodas, 11);
  EXPECT_EQ(game->final, 0) << "not in the tap";
  step(0.3);
  EXPECT_EQ(game->final, 0) << "nor while paused";
  step(0.15);
  EXPECT_EQ(game->final, 1);
  EXPECT_TRUE(log.contains(QStringLiteral("FIM!")));
  EXPECT_TRUE(log.contains(QStringLiteral("GANHEI o 2! ->True")));
  EXPECT_TRUE(appState().ww_selo2);
  EXPECT_TRUE(lesson()->ok_2);
  EXPECT_EQ(appState().ww_feitas, 1);
  EXPECT_EQ(appState().ww_tempoB, 2);
  EXPECT_TRUE(functions()->StartCount) << "the carousel's win does not toggle the timer";
  EXPECT_EQ(log.count(QStringLiteral("SHOW MASK")), 11);
  step(1.05);
  EXPECT_TRUE(object(QStringLiteral("jaGanhei")).shown());
  EXPECT_FALSE(object(QStringLiteral("Fotos")).shown());
  EXPECT_FALSE(object(QStringLiteral("selos")).shown());
}

TEST_F(Carousel, ARightPictureCountsOnceHoweverOftenItIsTapped) {
  openGame(1280, 720);
  CriaImagens* game = carousel();
  EXPECT_EQ(object(QStringLiteral("found_count")).property("text").toString(), QStringLiteral("0 of 11 found"));
  // Eleven quick taps on one right picture, inside its mask's 0.4 s.
  for (int n = 0; n < 11; ++n) tapPicture(2);
  EXPECT_EQ(game->validouTodas, 1);
  EXPECT_EQ(log.count(QStringLiteral("CERTA!")), 1);
  EXPECT_EQ(object(QStringLiteral("found_count")).property("text").toString(), QStringLiteral("1 of 11 found"));
  int slot = 0;
  while (game->img[std::size_t(slot)].property("number").toInt() != 2) ++slot;
  EXPECT_TRUE(game->msk[std::size_t(slot)].shown()) << "tapped again, its tick shows at once";
  step(1);
  EXPECT_EQ(game->final, 0) << "one picture does not win the part";
  EXPECT_FALSE(appState().ww_selo2);
  // The other ten, each tapped twice, win it with the count at eleven.
  for (int a : {5, 6, 7, 8, 10, 12, 13, 18, 19, 20}) {
    tapPicture(a);
    tapPicture(a);
  }
  EXPECT_EQ(game->validouTodas, 11);
  EXPECT_EQ(object(QStringLiteral("found_count")).property("text").toString(), QStringLiteral("11 of 11 found"));
  frame();
  EXPECT_EQ(game->final, 1);
  step(0.5);
  EXPECT_EQ(log.count(QStringLiteral("FIM!")), 1);
  EXPECT_EQ(log.count(QStringLiteral("SHOW MASK")), 11);
}

// The count lies clear of the strip: no picture passing by, nor its word,
// goes under it, at a phone's size or a tablet's.
TEST_F(Carousel, TheCountLiesClearOfThePassingPictures) {
  const auto seen = [](const Node& n) {
    const QPointF c = n.screenPosition();
    const double w = n.width() * n.scale(), h = n.height() * n.scale();
    return QRectF(c.x() - w / 2, c.y() - h / 2, w, h);
  };
  for (const QSize size : {QSize(1280, 720), QSize(914, 411), QSize(1024, 768), QSize(2048, 1536)}) {
    SetUp();
    openGame(size.width(), size.height());
    const Node count = object(QStringLiteral("found_count")).parent();
    ASSERT_TRUE(count.shown());
    int passed = 0;
    for (int t = 0; t < 12; ++t) {
      for (const Node& picture : carousel()->img) {
        if (!picture.shown()) continue;
        ++passed;
        EXPECT_FALSE(seen(count).intersects(seen(picture)))
            << size.width() << "x" << size.height() << ": " << picture.name().toStdString() << " under the count";
      }
      step(0.5);
    }
    EXPECT_GT(passed, 12);
    TearDown();
  }
}

// A phone's 2400×1080 screen, 914×411 window pixels at a density of 2.625
// (the CarouselOnADenseScreen test runs it so): the figures are the screen's
// pixels, and the pictures lie whole in the window, under the count.
TEST_F(Carousel, OnADenseScreenThePicturesLieWholeInTheWindow) {
  if (window->devicePixelRatio() < 2) GTEST_SKIP() << "needs QT_SCALE_FACTOR 2.625";
  openGame(914, 411);
  CriaImagens* game = carousel();
  EXPECT_NEAR(game->pixelRatio(), 2.625, 0.001);
  EXPECT_EQ(game->speed, 2399 / -100 + 2);
  EXPECT_EQ(game->pos_ini, 2399 / 3 - 2399);
  EXPECT_FLOAT_EQ(game->spacing(), 1.4f * 799 + 1.4f * 299);
  const auto seen = [](const Node& n) {
    auto* item = qobject_cast<QQuickItem*>(n.object());
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  };
  const QRectF count = seen(object(QStringLiteral("found_count")).parent());
  for (const Node& picture : game->img) {
    const QRectF r = seen(picture);
    EXPECT_GE(r.top(), count.bottom()) << picture.name().toStdString() << " under the count";
    EXPECT_LE(r.bottom(), window->height()) << picture.name().toStdString() << " cut by the window's bottom";
    EXPECT_GT(r.height(), 100) << "big enough to tap";
  }
  // The strip steps by the speed in the screen's pixels.
  const double x = object(QStringLiteral("GRP_Array")).position().x();
  frame();
  EXPECT_NEAR(object(QStringLiteral("GRP_Array")).position().x(), x + game->speed / 2.625, 0.01);
}

TEST_F(Carousel, RightWrongAndTheWinEachHaveTheirSoundUnlessSoundsAreOff) {
  openGame(1280, 720);
  tapPicture(2);
  tapPicture(0);
  ASSERT_EQ(speaker.played.size(), 2u);
  EXPECT_EQ(speaker.played[0], cues::clipOf(cues::Cue::Right));
  EXPECT_EQ(speaker.played[1], cues::clipOf(cues::Cue::Wrong));
  ASSERT_TRUE(device_prefs::setSoundsOn(false));
  step(0.5);
  tapPicture(5);
  tapPicture(1);
  EXPECT_EQ(speaker.played.size(), 2u) << "silent once turned off";
}

TEST_F(Carousel, ARealTapOnAPictureCountsIt) {
  openGame(1280, 720);
  CriaImagens* game = carousel();
  // Slot 2 lies on the screen at the start: x -1000 + 2 * 820.
  const QString name = QStringLiteral("img2");
  const int picture = game->img[2].property("number").toInt();
  ASSERT_TRUE(tap(name));
  if (carousel::isRight(picture)) EXPECT_EQ(game->validouTodas, 1);
  else EXPECT_TRUE(game->PauseGame);
}

}  // namespace
}  // namespace facets::testing
