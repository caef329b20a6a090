#include "window/manage_drag_and_drop.h"

#include "core/cues.h"
#include "platform/log.h"
#include "window/pure/drop_rule.h"
#include "window/windowtotheworld.h"

namespace facets {
namespace {

drop::Vec3 vec(QPointF p) { return {p.x(), p.y(), 0}; }

}  // namespace

void ManageDragAndDrop::start() {
  slot1 = object(QStringLiteral("slot1"));
  slot2 = object(QStringLiteral("slot2"));
  slot3 = object(QStringLiteral("slot3"));
  ww = component<windowtotheworld>();
}

// The first frame the object is shown: where it lies then is its home.
void ManageDragAndDrop::update(float dt) {
  (void)dt;
  if (!ran_ && host().shown()) firstRun();
}

void ManageDragAndDrop::firstRun() {
  ran_ = true;
  getTarget = host();
  startPosition = getTarget.position();
}

void ManageDragAndDrop::BeginDrag() {
  if (!ran_) firstRun();
}

void ManageDragAndDrop::Drag(double x, double y) { host().setPosition({x, y}); }

void ManageDragAndDrop::Drop() {
  if (!ran_) firstRun();
  if (!ww) return;
  const std::string name = getTarget.name().toStdString();
  drop::Slots entries = {ww->slot1_obj, ww->slot2_obj, ww->slot3_obj};
  const Node slotNodes[3] = {slot1, slot2, slot3};
  const drop::Outcome out = drop::apply(entries, name, vec(getTarget.position()),
                                        {vec(slot1.position()), vec(slot2.position()), vec(slot3.position())});
  if (out.slot > 0) {
    if (out.homed) {
      const int k = drop::startIndexOf(*out.homed);
      Node occupant = shownObject(QString::fromStdString(*out.homed));
      occupant.setPosition(ww->st_btn[std::size_t(k - 1)]);
      if (ManageDragAndDrop* other = of(occupant)) other->setFits(false);
    }
    getTarget.setPosition(slotNodes[out.slot - 1].position());
  } else {
    getTarget.setPosition(startPosition);
  }
  ww->slot1_obj = entries[0];
  ww->slot2_obj = entries[1];
  ww->slot3_obj = entries[2];
  if (out.cleared > 0) log::write(QStringLiteral("tirei o ") + QString::number(out.cleared));
  log::write(QString::fromStdString(drop::targetsLine(entries)));
  answer(out.slot);
}

// Says whether the word dropped on slot `s` (0: none) fits its picture, and
// how many of the three fit.
void ManageDragAndDrop::answer(int s) {
  const Node slotNodes[3] = {slot1, slot2, slot3};
  drop::Slots fits;
  for (std::size_t k = 0; k < 3; ++k) fits[k] = slotNodes[k].property("fits").toString().toStdString();
  const drop::Slots entries = {ww->slot1_obj, ww->slot2_obj, ww->slot3_obj};
  const bool fit = s > 0 && entries[std::size_t(s - 1)] == fits[std::size_t(s - 1)];
  setFits(fit);
  const int count = drop::fitting(entries, fits);
  const bool wasDone = ww->fitting() == 3;
  ww->setFitting(count);
  if (s == 0) return;
  if (!fit) {
    ++shakes_;
    emit shakesChanged();
  }
  cues::play(count == 3 && !wasDone ? cues::Cue::Stamp : fit ? cues::Cue::Right : cues::Cue::Wrong);
}

void ManageDragAndDrop::setFits(bool on) {
  if (fits_ == on) return;
  fits_ = on;
  emit fitsChanged();
}

ManageDragAndDrop* ManageDragAndDrop::of(const Node& object) const {
  if (!screen() || !object) return nullptr;
  for (const auto& b : screen()->behaviours())
    if (auto* m = qobject_cast<ManageDragAndDrop*>(b.data()); m && m->host() == object) return m;
  return nullptr;
}

}  // namespace facets
