// "AR2" in a window that draws: the school things fly sideways while their
// page is shown and say their names when tapped.
#include <gtest/gtest.h>

#include "ar/flying_script.h"
#include "scene_fixture.h"

namespace facets::testing {
namespace {

class Ar2SceneTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    open(QStringLiteral("AR2"));
    ASSERT_TRUE(tap(QStringLiteral("btn_start")));
    ASSERT_TRUE(drawn());
  }
  // The positions of a page's school things.
  std::vector<QVector3D> positions(const char* page) {
    std::vector<QVector3D> out;
    const Node things = object(QString::fromLatin1(page)).find(QStringLiteral("SchoolObjs"));
    for (int i = 0; i < things.childCount(); ++i) out.push_back(things.child(i).position3D());
    return out;
  }
};

TEST_F(Ar2SceneTest, TheFirstPagesThingsFlySidewaysAndItsNextButtonShows) {
  EXPECT_TRUE(shown("next_btn"));
  EXPECT_GT(coloursSeen(), 100);
  const std::vector<QVector3D> before = positions("obj1"), hidden = positions("obj2");
  ASSERT_EQ(before.size(), 17u);
  step(0.5);
  const std::vector<QVector3D> after = positions("obj1");
  for (std::size_t i = 0; i < 17; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i].y(), before[i].y());
    EXPECT_EQ(after[i].z(), 0);
    if (i < 14)
      EXPECT_NE(after[i].x(), before[i].x());  // one of the first 14: it flies
    else
      EXPECT_EQ(after[i], before[i]);
  }
  EXPECT_EQ(positions("obj2"), hidden);  // the hidden page waits
  EXPECT_EQ(stage->current()->component<flyingScript>()->flying.count(), 14u);

  ASSERT_TRUE(tap(QStringLiteral("btn_next")));
  const std::vector<QVector3D> second = positions("obj2");
  step(0.5);
  const std::vector<QVector3D> flown = positions("obj2");
  for (std::size_t i = 0; i < 17; ++i) EXPECT_NE(flown[i].x(), second[i].x()) << i;
}

TEST_F(Ar2SceneTest, ATappedThingWritesItsNameAndShowsIt) {
  ASSERT_TRUE(tap(QStringLiteral("pencil")));
  EXPECT_TRUE(log.contains(QStringLiteral("pencil")));
  EXPECT_TRUE(shown("caption"));
  EXPECT_EQ(object(QStringLiteral("caption")).text(), QStringLiteral("pencil"));
  step(2.6);
  EXPECT_FALSE(shown("caption"));
}

}  // namespace
}  // namespace facets::testing
