#include <algorithm>

#include "platform/metrics.h"

#include "window/lesson_fixture.h"

namespace facets::testing {
namespace {

class LessonLayout : public LessonFixture, public ::testing::WithParamInterface<QSize> {};

// World position of an object's centre from its top-left layout rectangle.
QPointF centre(double x, double y, double w, double h, int H) { return {x + w / 2, H - (y + h / 2)}; }

TEST_P(LessonLayout, TabletWidthsMoveOnlyThePicturesAndPhonesTheGroupsAndLists) {
  const int W = GetParam().width(), H = GetParam().height();
  openLesson(W, H);
  const double u = Metrics::instance().unit();  // the layout's size unit
  const bool tablet = W == 768 || W == 1024 || W == 1536 || W == 2048;

  // MyFoto1: x 0.05W, y 0.17H, 0.48W wide, two thirds as high.
  const Node foto = object(QStringLiteral("MyFoto1"));
  const QPointF fotoBase = centre(0.05 * W, 0.17 * H, 0.48 * W, 0.48 * W * 2 / 3, H);
  const QPointF fotoMoved = tablet ? fotoBase + QPointF(-20, H / 22) : fotoBase;
  EXPECT_NEAR(foto.position().x(), fotoMoved.x(), 0.01);
  EXPECT_NEAR(foto.position().y(), fotoMoved.y(), 0.01);
  EXPECT_DOUBLE_EQ(foto.scale(), tablet ? 0.8 : 1.0);

  // Slots1: x 0.42W, y 0.52H, 0.54W wide, 62u high; falls by H/10 on phones.
  const Node slotGroup = object(QStringLiteral("Slots1"));
  const QPointF slotsBase = centre(0.42 * W, 0.52 * H, 0.54 * W, 62 * u, H);
  EXPECT_NEAR(slotGroup.position().y(), slotsBase.y() - (tablet ? 0 : H / 10), 0.01);
  EXPECT_NEAR(slotGroup.position().x(), slotsBase.x(), 0.01);

  // The six words: on phones a column falling H/10 per word, each keeping its x.
  const Node words = object(QStringLiteral("botoesGRP1"));
  for (int j = 1; j <= 5; ++j) {
    const double fall = words.child(j - 1).position().y() - words.child(j).position().y();
    if (tablet) EXPECT_NE(fall, H / 10) << j;
    else EXPECT_NEAR(fall, H / 10, 0.01) << j;
    EXPECT_NEAR(words.child(j).position().x(), W * (0.10 + 0.16 * (j % 2)), 0.01) << j;
  }
  // The start positions were taken after the move.
  EXPECT_NEAR(lesson()->st_btn[5].y(), words.child(5).position().y(), 0.01);

  // lista: row 0 at 0.47H rises by H/20, row 2 at 0.64H stays, row 3 at
  // 0.725H falls by H/40; lista2's row 4 at 0.78H falls by H/20.
  const Node lista = object(QStringLiteral("lista")), lista2 = object(QStringLiteral("lista2"));
  const struct {
    Node list;
    int child;
    double y;
    int rise;
  } rows[] = {{lista, 0, 0.47, H / 20}, {lista, 12, 0.47, H / 20}, {lista, 2, 0.64, 0}, {lista, 15, 0.725, -(H / 40)},
              {lista2, 4, 0.78, -(H / 20)}, {lista2, 13, 0.78, -(H / 20)}, {lista2, 16, 0.64, 0}, {lista2, 8, 0.71, -(H / 40)}};
  for (const auto& r : rows)
    EXPECT_NEAR(r.list.child(r.child).position().y(), H - r.y * H + (tablet ? 0 : r.rise), 0.01) << r.child;
}

INSTANTIATE_TEST_SUITE_P(Widths, LessonLayout,
                         ::testing::Values(QSize(1080, 720), QSize(720, 480), QSize(768, 1024), QSize(1024, 768),
                                           QSize(1536, 1152), QSize(2048, 1536)),
                         [](const auto& info) { return std::to_string(info.param.width()); });

}  // namespace
}  // namespace facets::testing
