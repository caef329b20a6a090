#pragma once
// The day reactions of the week scenes, each placed on the object the
// student taps for its day: a tap runs the day's timeline (ar/pure/reactions.h)
// as a task of the behaviour, so overlapping taps run side by side and
// everything stops when the screen is left.
#include <QtQml/qqmlregistration.h>

#include "platform/behaviour.h"

namespace facets {

namespace ar {
struct Reaction;
struct ReactionStep;
}  // namespace ar

class DayReaction : public facets::Behaviour {
  Q_OBJECT
  QML_ANONYMOUS
 public:
  using Behaviour::Behaviour;

  // Listens to taps on the host.
  void start() override;
  // What a tap does (also for the automation and tests).
  Q_INVOKABLE void tapped();

 protected:
  virtual const ar::Reaction& reaction() const = 0;

 private:
  Task run(const ar::Reaction* r);
  void apply(const ar::ReactionStep& step);
};

// Monday: R1, Pippa's kick.
class clickButons : public facets::DayReaction {
  Q_OBJECT
  QML_NAMED_ELEMENT(ClickButons)
 public:
  using DayReaction::DayReaction;
  Node Ball;  // looked up when the scene starts; not used
  void start() override;

 protected:
  const ar::Reaction& reaction() const override;
};

// Tuesday: R2, Pippa turns to the tub and washes the dishes (8 s).
class click_tuesday : public facets::DayReaction {
  Q_OBJECT
  QML_NAMED_ELEMENT(Click_tuesday)
 public:
  using DayReaction::DayReaction;

 protected:
  const ar::Reaction& reaction() const override;
};

// Thursday: R3 for 5 s.
class click_thursday : public facets::DayReaction {
  Q_OBJECT
  QML_NAMED_ELEMENT(Click_thursday)
 public:
  using DayReaction::DayReaction;

 protected:
  const ar::Reaction& reaction() const override;
};

// Friday: R4 and the chess board's animation for 5 s.
class click_friday2 : public facets::DayReaction {
  Q_OBJECT
  QML_NAMED_ELEMENT(Click_friday2)
 public:
  using DayReaction::DayReaction;

 protected:
  const ar::Reaction& reaction() const override;
};

// Sunday: R5 for 5 s.
class click_sunday : public facets::DayReaction {
  Q_OBJECT
  QML_NAMED_ELEMENT(Click_sunday)
 public:
  using DayReaction::DayReaction;

 protected:
  const ar::Reaction& reaction() const override;
};

}  // namespace facets
