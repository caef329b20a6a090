#pragma once
// The first AR activity ("AR") and the AR menu ("AR-menu"), whose three
// buttons are this controller's Click_RA1, Click_RA2 and GotoMenu2.
#include <set>

#include "ar/activity.h"

namespace facets {

namespace ar {
struct Reaction;
}  // namespace ar

class RA : public facets::ArActivity {
  Q_OBJECT
  QML_NAMED_ELEMENT(RA)
 public:
  using ArActivity::ArActivity;

  Node info;

  void start() override;
  // Once the intro has been drawn, shows the first page behind its veil.
  void update(float dt) override;

  // Hides the intro and shows the first page.
  Q_INVOKABLE void closeIntro();
  Q_INVOKABLE void closeInfo();
  Q_INVOKABLE void Click_RA2();
  Q_INVOKABLE void GotoMenu2();

  // A day's sign was tapped. The first time every day of the week has been,
  // this visit, the week is celebrated: confetti, a stamp and its sound.
  void dayTapped(const ar::Reaction& day);
  // Days of the week tapped on this visit.
  int daysTapped() const { return int(daysTapped_.size()); }
  bool weekDone() const;
  // Closes the celebration.
  Q_INVOKABLE void closeParty();

 protected:
  std::int32_t& timeCounter() const override;

 private:
  int introFrames_ = 0;
  bool pagePrepared_ = false;
  Node party_;
  std::set<const ar::Reaction*> daysTapped_;
};

}  // namespace facets
