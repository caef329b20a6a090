#include "ar/day_reactions.h"

#include <QVector3D>
#include <string>

#include "ar/AR.h"
#include "ar/pure/reactions.h"
#include "platform/log.h"

namespace facets {
namespace {

QString text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

}  // namespace

void DayReaction::start() {
  host().onClicked(this, [this] { tapped(); });
}

void DayReaction::tapped() {
  tasks().start(run(&reaction()));
  if (RA* week = component<RA>()) week->dayTapped(reaction());
}

Task DayReaction::run(const ar::Reaction* r) {
  for (const ar::ReactionPhase& phase : r->phases) {
    if (phase.after > 0) co_await seconds(phase.after);
    for (const ar::ReactionStep& step : phase.steps) apply(step);
  }
}

void DayReaction::apply(const ar::ReactionStep& step) {
  using K = ar::ReactionStep::Kind;
  if (step.kind == K::Log) {
    log::write(text(step.text));
    return;
  }
  Node target = object(text(step.object));
  switch (step.kind) {
    case K::Show: target.show(); break;
    case K::Hide: target.hide(); break;
    case K::SetParameter: target.setParameter(std::string(step.text).c_str(), step.value); break;
    case K::Turn: target.rotate(QVector3D(0, float(step.value), 0)); break;
    case K::Log: break;
  }
}

void clickButons::start() {
  DayReaction::start();
  Ball = object(QStringLiteral("Ball"));
}

const ar::Reaction& clickButons::reaction() const { return ar::reactions::monday(); }
const ar::Reaction& click_tuesday::reaction() const { return ar::reactions::tuesday(); }
const ar::Reaction& click_thursday::reaction() const { return ar::reactions::thursday(); }
const ar::Reaction& click_friday2::reaction() const { return ar::reactions::friday(); }
const ar::Reaction& click_sunday::reaction() const { return ar::reactions::sunday(); }

}  // namespace facets
