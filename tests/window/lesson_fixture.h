#pragma once
// The lesson screen opened offscreen with a student's profile, plus real
// pointer drags.
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "platform/synthetic_input.h"
#include "support/app_fixture.h"
#include "window/cria_imagens.h"
#include "window/windowtotheworld.h"

namespace facets::testing {

class LessonFixture : public AppFixture {
 protected:
  void openLesson(int w = 1280, int h = 720) {
    resize(w, h);
    appState().email = "ana@example.com";
    open(QStringLiteral("windowtotheworld"));
    frame();
  }
  windowtotheworld* lesson() const { return stage->current()->component<windowtotheworld>(); }
  CriaImagens* carousel() const { return stage->current()->component<CriaImagens>(); }
  FunctionsClass* functions() const { return stage->current()->component<FunctionsClass>(); }

  // Drags a shown object by its centre to `to` (screen pixels from the
  // bottom-left), in real pointer steps.
  bool drag(const QString& name, QPointF to) {
    Node n = stage->current()->root().findShown(name);
    if (!n) return false;
    window->grabWindow();
    synthetic_input::drag(*window, synthetic_input::windowPoint(*window, n), QPointF(to.x(), window->height() - to.y()));
    return true;
  }
  bool switchOn(int n) const { return object(QStringLiteral("Myswitch%1").arg(n)).child(1).shown(); }
  void setSwitches(std::initializer_list<int> on, int first, int last) {
    for (int n = first; n <= last; ++n) {
      const bool want = std::find(on.begin(), on.end(), n) != on.end();
      if (switchOn(n) != want) {
        ASSERT_TRUE(tap(QStringLiteral("Myswitch%1").arg(n))) << n;
      }
    }
  }
  int stampsShown() const {
    int won = 0;
    for (int k = 0; k < 4; ++k) won += object(QStringLiteral("selos")).child(2 * k + 1).shown();
    return won;
  }
};

}  // namespace facets::testing
