#include "app/layout_report.h"

#include <QQuickWindow>

#include "app/automation.h"
#include "platform/layout_inspector.h"
#include "platform/node.h"
#include "platform/screen.h"
#include "platform/stage.h"
#include "platform/synthetic_input.h"
#include "platform/whole_file.h"

namespace facets {

void LayoutReport::observe(const ScriptStep& step, bool done) {
  if (!done) {
    if (step.verb != QLatin1String("tap")) return;
    const Node root = stage_.current() ? stage_.current()->root() : Node();
    const Node n = root.findShown(step.args.value(0));
    if (!n) return;
    const QPointF at = synthetic_input::windowPoint(window_, n);
    const std::optional<layout::Target> t = layout::tapTargetAt(window_, at);
    lastTap_ = Tap{at, t ? t->item : nullptr, step.args.value(0), t ? t->label : QString(), {}};
    for (QQuickItem* c : layout::controlsAt(window_, at)) lastTap_->beneath << c;
    return;
  }
  if (step.verb == QLatin1String("wait")) inspect(step);
}

void LayoutReport::inspect(const ScriptStep& step) {
  stage_.grab();  // what the student sees: positioners laid out, as after a drawn frame
  for (const layout::Finding& f : layout::inspect(window_)) add(f.kind, f.what, step.line);
  if (!lastTap_) return;
  const Tap tap = *lastTap_;
  lastTap_.reset();
  const std::optional<layout::Target> now = layout::tapTargetAt(window_, tap.at);
  if (!now || now->item == tap.target || !tap.beneath.contains(now->item) || (!now->label.isEmpty() && now->label == tap.label)) return;
  add(QStringLiteral("second tap"),
      QStringLiteral("where %1 was tapped, %2 now takes a tap").arg(tap.name, now->name + (now->label.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(now->label))),
      step.line);
}

void LayoutReport::add(const QString& kind, const QString& what, int line) {
  const QString screen = stage_.currentName();
  const QString key = screen + QLatin1Char('|') + kind + QLatin1Char('|') + what;
  if (keys_.contains(key)) return;
  keys_ << key;
  const QSize size = window_.size();
  lines_ << QStringLiteral("%1 at %2x%3 (scale %4), script line %5: %6: %7")
                .arg(screen)
                .arg(size.width())
                .arg(size.height())
                .arg(window_.effectiveDevicePixelRatio())
                .arg(line)
                .arg(kind, what);
}

bool LayoutReport::write(const QString& path, QString* why) const {
  const QString text = lines_.isEmpty() ? QString() : lines_.join(QLatin1Char('\n')) + QLatin1Char('\n');
  return whole_file::write(path, text.toUtf8(), why);
}

}  // namespace facets
