// The checks walk the shown items in the order they are painted. A control
// or text that a later opaque surface hides, or that lies under a control
// covering the whole window (a panel's or a dialog's tap catcher), is not
// what the student sees and is left out.
#include "platform/layout_inspector.h"

#include <QFont>
#include <QFontMetricsF>
#include <QJSValue>
#include <QLineF>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "platform/layout_things.h"
#include "platform/node_kind.h"

namespace facets::layout {
namespace {

constexpr double kSlack = 1.0;  // pixels of rounding allowed at an edge

struct Entry {
  QQuickItem* item = nullptr;
  int order = 0;
  QRectF rect;     // in the window
  QRectF visible;  // the part inside every clipping ancestor
  QRectF clip;     // what those ancestors leave
  double opacity = 1;
  QQuickItem* scroller = nullptr;  // the nearest Flickable around it
};

bool is(const QQuickItem* i, const char* cls) { return i->inherits(cls); }

bool hasLetters(const QString& s) {
  return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

bool takesTaps(QQuickItem* i) {
  if (!i->isEnabled()) return false;
  if (is(i, "QQuickAbstractButton") || is(i, "QQuickComboBox") || is(i, "QQuickTextInput")) return true;
  // A mouse area's own `enabled` switches it off, not the item's.
  if (is(i, "QQuickMouseArea")) return i->property("enabled").toBool() && i->acceptedMouseButtons() != Qt::NoButton;
  if (is(i, "QQuickTextEdit")) return !i->property("readOnly").toBool();
  for (QObject* c : i->children())
    if (c->inherits("QQuickTapHandler") && c->property("enabled").toBool()) return true;
  return false;
}

// Paint order: an item, then its children by z, in declared order at equal z.
void collect(QQuickItem* i, const QRectF& clip, double opacity, QQuickItem* scroller, std::vector<Entry>& out) {
  if (!i->isVisible()) return;
  opacity *= i->opacity();
  if (opacity < 0.02) return;
  const QRectF rect = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
  out.push_back({i, int(out.size()), rect, rect.intersected(clip), clip, opacity, scroller});
  QRectF inner = clip;
  if (i->clip()) inner = clip.intersected(rect);
  if (is(i, "QQuickFlickable")) scroller = i;
  QList<QQuickItem*> kids = i->childItems();
  std::stable_sort(kids.begin(), kids.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
  for (QQuickItem* c : kids) collect(c, inner, opacity, scroller, out);
}

bool isAncestor(const QQuickItem* a, const QQuickItem* b) {
  for (const QQuickItem* p = b ? b->parentItem() : nullptr; p; p = p->parentItem())
    if (p == a) return true;
  return false;
}
bool related(const QQuickItem* a, const QQuickItem* b) { return a == b || isAncestor(a, b) || isAncestor(b, a); }

QString shortText(const QString& t) {
  QString s = t.simplified();
  if (s.size() > 28) s = s.left(26) + QStringLiteral("…");
  return QLatin1Char('"') + s + QLatin1Char('"');
}

QString nameOf(const QQuickItem* i) {
  QStringList names;
  for (const QQuickItem* p = i; p && names.size() < 2; p = p->parentItem()) {
    const QString n = p->objectName();
    if (!n.isEmpty() && !n.startsWith(QLatin1String(detail::kPlatformItemPrefix))) names.prepend(n);
  }
  QString own;
  if (is(i, "QQuickText")) own = shortText(i->property("text").toString());
  else if (i->objectName().isEmpty()) {
    own = QString::fromLatin1(i->metaObject()->className());
    own.remove(QStringLiteral("QQuick"));
    own = own.section(QLatin1Char('_'), 0, 0);
    const QString label = i->property("text").toString();
    if (!label.isEmpty()) own += QLatin1Char(' ') + shortText(label);
  }
  if (!own.isEmpty()) names.append(own);
  return names.join(QStringLiteral(" › "));
}

QString labelOf(QQuickItem* i) {
  // A tap catcher that fills a control labels it with the control's words.
  QQuickItem* control = i;
  if (is(i, "QQuickMouseArea") && i->parentItem() && i->width() >= i->parentItem()->width() - kSlack) control = i->parentItem();
  QStringList words;
  const auto gather = [&](auto&& self, QQuickItem* n) -> void {
    if (is(n, "QQuickText")) words << n->property("text").toString();
    for (QQuickItem* c : n->childItems())
      if (c->isVisible()) self(self, c);
  };
  if (is(control, "QQuickAbstractButton")) words << control->property("text").toString();
  gather(gather, control);
  words.removeAll(QString());
  words.removeDuplicates();
  return words.join(QLatin1Char(' ')).simplified();
}

bool within(const QRectF& inner, const QRectF& outer) {
  return inner.left() >= outer.left() - kSlack && inner.top() >= outer.top() - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}
QString size(const QRectF& r) { return QStringLiteral("%1×%2 at (%3, %4)").arg(r.width(), 0, 'f', 0).arg(r.height(), 0, 'f', 0).arg(r.x(), 0, 'f', 0).arg(r.y(), 0, 'f', 0); }

// Where a text's lines are drawn, in the window.
QRectF textRect(QQuickItem* t) {
  const double cw = t->property("contentWidth").toDouble();
  const double ch = t->property("contentHeight").toDouble();
  const int h = t->property("effectiveHorizontalAlignment").toInt();
  const int v = t->property("verticalAlignment").toInt();
  double x = 0, y = 0;
  if (h & Qt::AlignRight) x = t->width() - cw;
  else if (h & Qt::AlignHCenter) x = (t->width() - cw) / 2;
  if (v & Qt::AlignBottom) y = t->height() - ch;
  else if (v & Qt::AlignVCenter) y = (t->height() - ch) / 2;
  return t->mapRectToScene(QRectF(x, y, cw, ch));
}

double pixelSize(QQuickItem* t) {
  const QFont f = t->property("font").value<QFont>();
  double px = f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF() * 96.0 / 72.0;
  if (t->property("fontSizeMode").toInt() != 0 && t->property("lineCount").toInt() <= 1) {
    const double full = QFontMetricsF(f).horizontalAdvance(t->property("text").toString());
    if (full > t->width() && full > 0)
      px = std::max(px * t->width() / full, t->property("minimumPixelSize").toDouble());
  }
  // As drawn: scaled with its ancestors, whichever way they turn it.
  return px * QLineF(t->mapToScene(QPointF(0, 0)), t->mapToScene(QPointF(0, 1))).length();
}

bool isReading(QQuickItem* t) {
  return t->property("wrapMode").toInt() != 0 && t->property("text").toString().simplified().size() >= 40;
}

// ---------------------------------------------------------------- colour
struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb rgbOf(const QColor& c) { return {c.redF(), c.greenF(), c.blueF()}; }
Rgb over(const Rgb& top, double alpha, const Rgb& below) {
  return {top.r * alpha + below.r * (1 - alpha), top.g * alpha + below.g * (1 - alpha), top.b * alpha + below.b * (1 - alpha)};
}
double luminance(const Rgb& c) {
  const auto f = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * f(c.r) + 0.7152 * f(c.g) + 0.0722 * f(c.b);
}
double ratio(const Rgb& a, const Rgb& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A rectangle's fill at `p`, its gradient read there; nullopt for a preset
// gradient, whose colours are not known here.
std::optional<QColor> fillAt(QQuickItem* r, QPointF p) {
  const QJSValue g = r->property("gradient").value<QJSValue>();
  QObject* gradient = g.isQObject() ? g.toQObject() : nullptr;
  if (!gradient) {
    if (!g.isUndefined() && !g.isNull() && !g.isQObject()) return std::nullopt;
    return r->property("color").value<QColor>();
  }
  QQmlListReference stops(gradient, "stops");
  if (stops.count() == 0) return QColor(Qt::transparent);
  const QPointF local = r->mapFromScene(p);
  const bool vertical = gradient->property("orientation").toInt() == Qt::Vertical;
  const double at = vertical ? local.y() / std::max(1.0, r->height()) : local.x() / std::max(1.0, r->width());
  QObject* lo = stops.at(0);
  QObject* hi = stops.at(0);
  for (qsizetype k = 0; k < stops.count(); ++k) {
    QObject* s = stops.at(k);
    const double pos = s->property("position").toDouble();
    if (pos <= at && pos >= lo->property("position").toDouble()) lo = s;
    if (pos >= at && (hi->property("position").toDouble() < at || pos <= hi->property("position").toDouble())) hi = s;
  }
  const double p0 = lo->property("position").toDouble(), p1 = hi->property("position").toDouble();
  const QColor c0 = lo->property("color").value<QColor>(), c1 = hi->property("color").value<QColor>();
  const double t = p1 > p0 ? std::clamp((at - p0) / (p1 - p0), 0.0, 1.0) : 0.0;
  QColor c;
  c.setRgbF(float(c0.redF() + (c1.redF() - c0.redF()) * t), float(c0.greenF() + (c1.greenF() - c0.greenF()) * t),
            float(c0.blueF() + (c1.blueF() - c0.blueF()) * t), float(c0.alphaF() + (c1.alphaF() - c0.alphaF()) * t));
  return c;
}

bool paintsUnknown(const QQuickItem* i) {
  return is(i, "QQuickImage") || is(i, "QQuickShaderEffect") || is(i, "QQuickShaderEffectSource") || is(i, "QQuick3DViewport") ||
         is(i, "QQuickCanvasItem") || is(i, "QQuickPaintedItem") || is(i, "QQuickVideoOutput") || is(i, "QQuickShape");
}

// An opaque surface (alpha ≥ 0.99) that hides what is painted before it.
bool isOpaqueSurface(const Entry& e) {
  if (!is(e.item, "QQuickRectangle") || e.opacity < 0.99) return false;
  const std::optional<QColor> c = fillAt(e.item, e.rect.center());
  return c && c->alphaF() >= 0.99 && e.item->property("radius").toDouble() < std::min(e.rect.width(), e.rect.height()) / 4;
}

class Inspector {
 public:
  Inspector(QQuickWindow& w, const Floors& floors) : window_(w), floors_(floors), frame_(0, 0, w.width(), w.height()) {
    // Only clipping ancestors clip: what lies beyond the window is told.
    collect(w.contentItem(), QRectF(-1e6, -1e6, 2e6, 2e6), 1.0, nullptr, all_);
    for (const Entry& e : all_)
      if (takesTaps(e.item) && isCatcher(e)) lastCatcher_ = std::max(lastCatcher_, e.order);
  }

  std::vector<Finding> run() {
    std::vector<const Entry*> controls;
    for (const Entry& e : all_) {
      if (e.order < lastCatcher_) continue;
      if (takesTaps(e.item) && !isCatcher(e) && !hidden(e, e.visible.center()) && !swallowed(e)) controls.push_back(&e);
      if (is(e.item, "QQuickText")) checkText(e);
    }
    for (const Entry* c : controls) {
      if (c->scroller && !within(c->rect, c->visible)) continue;  // scrolled partly out of its view
      if (movesAcross(c->item)) {
        checkRowInWindow(*c);
        continue;
      }
      if (!within(c->visible, frame_)) add(QStringLiteral("outside"), nameOf(c->item) + QStringLiteral(" lies outside the window: ") + size(c->visible));
    }
    for (std::size_t a = 0; a < controls.size(); ++a)
      for (std::size_t b = a + 1; b < controls.size(); ++b) {
        const Entry& x = *controls[a];
        const Entry& y = *controls[b];
        if (related(x.item, y.item)) continue;
        // A control on a larger tap surface takes its own taps.
        if (within(x.visible, y.visible) || within(y.visible, x.visible)) continue;
        const QRectF both = x.visible.intersected(y.visible);
        if (both.width() > 2 && both.height() > 2)
          add(QStringLiteral("overlap"), nameOf(x.item) + QStringLiteral(" and ") + nameOf(y.item) + QStringLiteral(" overlap by ") + size(both));
      }
    for (const auto& [e, drawn] : texts_) checkRunsInto(*e, drawn, controls);
    for (const Entry* c : controls) checkOverBoxes(*c);
    for (const Entry& e : all_)
      if (e.order >= lastCatcher_ && facets::detail::isView3D(e.item)) checkScene(e, controls);
    return std::move(findings_);
  }

  // Every shown control under `p`, the one that takes the tap first.
  std::vector<QQuickItem*> controlsAt(QPointF p) const {
    std::vector<QQuickItem*> out;
    for (auto it = all_.rbegin(); it != all_.rend(); ++it)
      if (it->visible.contains(p) && takesTaps(it->item)) out.push_back(it->item);
    return out;
  }

  std::optional<Target> targetAt(QPointF p) const {
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) {
      if (!it->visible.contains(p)) continue;
      if (takesTaps(it->item)) return Target{it->item, nameOf(it->item), labelOf(it->item)};
    }
    return std::nullopt;
  }

 private:
  bool isCatcher(const Entry& e) const {
    const QRectF shown = e.visible.intersected(frame_);
    return shown.width() * shown.height() >= 0.9 * frame_.width() * frame_.height();
  }
  // Whether a control painted later takes every tap this one would.
  bool swallowed(const Entry& e) const {
    for (std::size_t k = std::size_t(e.order) + 1; k < all_.size(); ++k) {
      const Entry& later = all_[k];
      if (!isAncestor(e.item, later.item) && takesTaps(later.item) && within(e.visible, later.visible)) return true;
    }
    return false;
  }
  // Whether an opaque surface painted later covers `p` of this item.
  bool hidden(const Entry& e, QPointF p) const {
    for (std::size_t k = std::size_t(e.order) + 1; k < all_.size(); ++k) {
      const Entry& later = all_[k];
      if (isAncestor(e.item, later.item)) continue;
      if (later.visible.contains(p) && isOpaqueSurface(later)) return true;
    }
    return false;
  }

  void checkText(const Entry& e) {
    QQuickItem* t = e.item;
    const QString text = t->property("text").toString();
    if (text.trimmed().isEmpty() || t->width() <= 0) return;
    const QRectF whole = textRect(t);
    const QRectF drawn = whole.intersected(e.clip);
    if (drawn.isEmpty() || hidden(e, drawn.center())) return;
    texts_.emplace_back(&e, drawn);
    const bool words = hasLetters(text);
    const QString name = nameOf(t);
    if (words) {
      if (t->property("truncated").toBool()) add(QStringLiteral("cut text"), name + QStringLiteral(" is cut short (elided or lines left out)"));
      const double cw = t->property("contentWidth").toDouble(), ch = t->property("contentHeight").toDouble();
      if (cw > t->width() + kSlack || ch > t->height() + kSlack)
        add(QStringLiteral("cut text"), name + QStringLiteral(" needs %1×%2 in a box of %3×%4").arg(cw, 0, 'f', 0).arg(ch, 0, 'f', 0).arg(t->width(), 0, 'f', 0).arg(t->height(), 0, 'f', 0));
    }
    // A badge may hang off its box; words may not. A scrolled list's
    // rows leave the box around the list.
    const QQuickItem* box = words ? boxOf(t) : nullptr;
    if (box && !(e.scroller && isAncestor(box, e.scroller)) && !within(whole, box->mapRectToScene(QRectF(0, 0, box->width(), box->height()))))
      add(QStringLiteral("cut text"), name + QStringLiteral(" runs out of its box ") + nameOf(box));
    // Rows cut at a list's edges come and go as it scrolls; but at the end
    // of a list, its first row is whole, as on every other page.
    if (within(whole, frame_) && drawn != whole && (!e.scroller || (atEnd(e.scroller) && whole.top() < e.clip.top() - kSlack)))
      add(QStringLiteral("cut text"), name + QStringLiteral(" is clipped: ") + size(drawn) + QStringLiteral(" of ") + size(whole));
    if (!within(whole, frame_)) add(QStringLiteral("outside"), name + QStringLiteral(" lies outside the window: ") + size(whole));
    if (words) {
      const double px = pixelSize(t);
      const double floor = isReading(t) ? floors_.reading : floors_.text;
      if (px < floor - 0.05) add(QStringLiteral("small text"), name + QStringLiteral(" is %1 px, under %2").arg(px, 0, 'f', 1).arg(floor));
      checkContrast(e, drawn, name);
    }
    checkCovered(e, drawn, name);
  }

  // A strip's control leaves the window sideways as it scrolls, but it may
  // never be cut at the top or the bottom, wherever it is on the strip.
  void checkRowInWindow(const Entry& c) {
    const QRectF room = c.clip.intersected(frame_);
    if (c.rect.top() < room.top() - kSlack || c.rect.bottom() > room.bottom() + kSlack)
      add(QStringLiteral("outside"), nameOf(c.item) + QStringLiteral(" is cut at the window's top or bottom: ") + size(c.rect));
  }

  // A strip that moves across the window (its `movesAcross` is true)
  // carries controls in and out of it.
  static bool movesAcross(const QQuickItem* i) {
    for (const QQuickItem* p = i; p; p = p->parentItem())
      if (p->property("movesAcross").toBool()) return true;
    return false;
  }
  static bool atEnd(const QQuickItem* list) {
    const double y = list->property("contentY").toDouble(), h = list->property("contentHeight").toDouble();
    return h > list->height() && y + list->height() >= h - kSlack;
  }

  // The surface a text is drawn on: its nearest filled or outlined
  // rectangle, or the button it labels.
  static const QQuickItem* boxOf(const QQuickItem* t) {
    for (const QQuickItem* p = t->parentItem(); p; p = p->parentItem()) {
      if (is(p, "QQuickAbstractButton")) return p;
      if (!is(p, "QQuickRectangle")) continue;
      const QColor c = p->property("color").value<QColor>();
      const QObject* border = p->property("border").value<QObject*>();
      const bool outlined = border && border->property("width").toDouble() > 0;
      const QJSValue g = p->property("gradient").value<QJSValue>();
      if (c.alphaF() > 0 || outlined || g.isQObject()) return p;
    }
    return nullptr;
  }

  void checkContrast(const Entry& e, const QRectF& drawn, const QString& name) {
    const QPointF p = drawn.center();
    std::vector<std::pair<Rgb, double>> layers;  // from the top down to the base
    Rgb base = rgbOf(window_.color());
    for (int k = e.order - 1; k >= 0; --k) {
      const Entry& b = all_[std::size_t(k)];
      if (!b.visible.contains(p)) continue;
      if (paintsUnknown(b.item)) return;
      if (!is(b.item, "QQuickRectangle")) continue;
      const std::optional<QColor> c = fillAt(b.item, p);
      if (!c) return;
      const double alpha = c->alphaF() * b.opacity;
      if (alpha <= 0.001) continue;
      if (alpha >= 0.99) {
        base = rgbOf(*c);
        break;
      }
      layers.emplace_back(rgbOf(*c), alpha);
    }
    Rgb ground = base;
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) ground = over(it->first, it->second, ground);
    const QColor tc = e.item->property("color").value<QColor>();
    Rgb ink = over(rgbOf(tc), tc.alphaF() * e.opacity, ground);
    // Veils painted over the text tint both.
    for (std::size_t k = std::size_t(e.order) + 1; k < all_.size(); ++k) {
      const Entry& a = all_[k];
      if (!a.visible.contains(p) || isAncestor(e.item, a.item)) continue;
      if (paintsUnknown(a.item)) return;
      if (!is(a.item, "QQuickRectangle")) continue;
      const std::optional<QColor> c = fillAt(a.item, p);
      if (!c) return;
      const double alpha = c->alphaF() * a.opacity;
      if (alpha <= 0.001) continue;
      if (alpha >= 0.99) return;  // hidden there: told as covered
      ink = over(rgbOf(*c), alpha, ink);
      ground = over(rgbOf(*c), alpha, ground);
    }
    const double r = ratio(ink, ground);
    if (r < floors_.contrast - 0.005) add(QStringLiteral("contrast"), name + QStringLiteral(" reads at %1:1").arg(r, 0, 'f', 2));
  }

  // Another picture, text or filled surface painted over a good part of it.
  void checkCovered(const Entry& e, const QRectF& drawn, const QString& name) {
    const double area = drawn.width() * drawn.height();
    if (area <= 0) return;
    for (std::size_t k = std::size_t(e.order) + 1; k < all_.size(); ++k) {
      const Entry& a = all_[k];
      if (related(e.item, a.item)) continue;
      QRectF over;
      if (is(a.item, "QQuickText")) {
        if (a.item->property("text").toString().trimmed().isEmpty()) continue;
        over = textRect(a.item).intersected(a.visible);
      } else if (is(a.item, "QQuickImage")) {
        if (a.item->property("status").toInt() != 1) continue;  // Image.Ready
        if (!hasLetters(e.item->property("text").toString()) && within(drawn, a.visible)) continue;  // a picture over its placeholder
        over = a.visible;
      } else if (is(a.item, "QQuickRectangle")) {
        const std::optional<QColor> c = fillAt(a.item, a.rect.center());
        if (!c || c->alphaF() * a.opacity < 0.5) continue;
        over = a.visible;
      } else {
        continue;
      }
      const QRectF both = drawn.intersected(over);
      if (both.width() * both.height() > 0.15 * area && both.width() > 2 && both.height() > 2)
        add(QStringLiteral("covered"), name + QStringLiteral(" is covered by ") + nameOf(a.item) + QStringLiteral(" (") + size(both) + QLatin1Char(')'));
    }
  }

  // A control over a part of a surface that carries words over a 3D scene
  // (a speech balloon): one hides the other. A control on such a surface,
  // or a surface within a control, is its own.
  void checkOverBoxes(const Entry& c) {
    for (const auto& [t, drawn] : texts_) {
      const QQuickItem* box = boxOf(t->item);
      if (!box || related(box, c.item) || inControl(t->item)) continue;
      const QRectF b = box->mapRectToScene(QRectF(0, 0, box->width(), box->height())).intersected(t->clip);
      if (!overScene(*t, b)) continue;
      if (within(c.visible, b) || within(b, c.visible)) continue;
      const QRectF both = c.visible.intersected(b);
      if (both.width() > 2 && both.height() > 2)
        add(QStringLiteral("overlap"), nameOf(box) + QStringLiteral(" and ") + nameOf(c.item) + QStringLiteral(" overlap by ") + size(both));
    }
  }

  // Whether `r` of an item lies over a 3D view painted before it.
  bool overScene(const Entry& e, const QRectF& r) const {
    for (const Entry& v : all_)
      if (v.order >= lastCatcher_ && v.order < e.order && facets::detail::isView3D(v.item) && v.visible.intersects(r)) return true;
    return false;
  }

  // The things of a 3D view: a tappable or must-see thing outside the
  // window, a control or text drawn over a tappable one (over the piece it
  // names, a cover), two tappable things cutting through each other.
  void checkScene(const Entry& view, const std::vector<const Entry*>& controls) {
    const std::vector<scene::Thing> things = scene::thingsOf(view.item);
    for (const scene::Thing& t : things) {
      if (!t.tappable && !t.keepInFrame) continue;
      const QString name = thingName(view, t);
      if (t.behindCamera || !within(t.rect, frame_)) add(QStringLiteral("outside"), name + QStringLiteral(" lies outside the window: ") + size(t.rect));
      if (!t.tappable) continue;
      const QRectF shown = t.rect.intersected(view.clip);
      for (const Entry* c : controls)
        if (c->order > view.order) checkOver(name, t, shown, *c, c->visible);
      for (const auto& [e, drawn] : texts_)
        if (e->order > view.order && !inControl(e->item)) checkOver(name, t, shown, *e, drawn);
    }
    for (std::size_t a = 0; a < things.size(); ++a)
      for (std::size_t b = a + 1; b < things.size(); ++b)
        if (things[a].tappable && things[b].tappable && cutThrough(things[a], things[b]))
          add(QStringLiteral("overlap"), thingName(view, things[a]) + QStringLiteral(" and ") + thingName(view, things[b]) + QStringLiteral(" cut through each other"));
  }

  void checkOver(const QString& name, const scene::Thing& t, const QRectF& shown, const Entry& e, const QRectF& drawn) {
    const QRectF both = drawn.intersected(shown);
    if (both.width() <= 2 || both.height() <= 2) return;
    if (is(e.item, "QQuickText") && names(t, e.item->property("text").toString()))
      add(QStringLiteral("covered"), name + QStringLiteral(" is covered by its label ") + nameOf(e.item) + QStringLiteral(" (") + size(both) + QLatin1Char(')'));
    else if (!within(drawn, shown))  // a control on a larger tap surface takes its own taps
      add(QStringLiteral("overlap"), nameOf(e.item) + QStringLiteral(" and ") + name + QStringLiteral(" overlap by ") + size(both));
  }

  // Whether a text is a thing's name, or a part of it between underscores
  // ("D1" of "white_Queen_D1").
  static bool names(const scene::Thing& t, const QString& text) {
    const QString word = text.simplified();
    return !word.isEmpty() && (t.name == word || t.name.split(QLatin1Char('_')).contains(word));
  }

  static bool cutThrough(const scene::Thing& a, const scene::Thing& b) {
    const QVector3D lo(std::max(a.low.x(), b.low.x()), std::max(a.low.y(), b.low.y()), std::max(a.low.z(), b.low.z()));
    const QVector3D hi(std::min(a.high.x(), b.high.x()), std::min(a.high.y(), b.high.y()), std::min(a.high.z(), b.high.z()));
    const auto volume = [](QVector3D l, QVector3D h) { return double(h.x() - l.x()) * (h.y() - l.y()) * (h.z() - l.z()); };
    if (hi.x() <= lo.x() || hi.y() <= lo.y() || hi.z() <= lo.z()) return false;
    // Resting on each other is not cutting through: a tenth of the smaller.
    const double smaller = std::min(volume(a.low, a.high), volume(b.low, b.high));
    return smaller > 0 && volume(lo, hi) > 0.1 * smaller;
  }

  static QString thingName(const Entry& view, const scene::Thing& t) {
    const QString v = view.item->objectName();
    return v.isEmpty() ? t.name : v + QStringLiteral(" › ") + t.name;
  }

  // A button's words are told with the button.
  static bool inControl(const QQuickItem* i) {
    for (QQuickItem* p = i->parentItem(); p; p = p->parentItem())
      if (takesTaps(p)) return true;
    return false;
  }

  // A text that runs into a control it is no part of, lying partly over it;
  // a text wholly on a control labels it, even beside its tap area.
  void checkRunsInto(const Entry& e, const QRectF& drawn, const std::vector<const Entry*>& controls) {
    if (!hasLetters(e.item->property("text").toString())) return;
    for (const Entry* c : controls) {
      if (related(e.item, c->item) || within(drawn, c->visible)) continue;
      const QRectF both = drawn.intersected(c->visible);
      if (both.width() > 2 && both.height() > 2)
        add(QStringLiteral("overlap"), nameOf(e.item) + QStringLiteral(" runs into ") + nameOf(c->item) + QStringLiteral(" by ") + size(both));
    }
  }

  void add(const QString& kind, const QString& what) {
    Finding f{kind, what};
    if (std::find(findings_.begin(), findings_.end(), f) == findings_.end()) findings_.push_back(std::move(f));
  }

  QQuickWindow& window_;
  Floors floors_;
  QRectF frame_;
  std::vector<Entry> all_;
  std::vector<std::pair<const Entry*, QRectF>> texts_;  // drawn and not hidden
  int lastCatcher_ = -1;
  std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> inspect(QQuickWindow& window, const Floors& floors) { return Inspector(window, floors).run(); }

std::optional<Target> tapTargetAt(QQuickWindow& window, QPointF at) { return Inspector(window, {}).targetAt(at); }

std::vector<QQuickItem*> controlsAt(QQuickWindow& window, QPointF at) { return Inspector(window, {}).controlsAt(at); }

double contrastRatio(unsigned a, unsigned b) {
  const auto rgb = [](unsigned v) { return Rgb{((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0}; };
  return ratio(rgb(a), rgb(b));
}

}  // namespace facets::layout
