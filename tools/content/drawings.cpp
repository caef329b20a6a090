#include "drawings.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <stdexcept>

namespace facets::content {
namespace {

QPen edge(const QColor& fill, qreal width) {
  QPen pen(fill.darker(155), width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

// A rounded bar from `a` to `b`, `width` thick: a limb.
QPainterPath limb(QPointF a, QPointF b, qreal width) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  QPainterPath line(a);
  line.lineTo(b);
  return stroker.createStroke(line);
}

// One green leaf on its stem, tip to the upper right, with its veins.
void drawLeaf(QPainter& p, qreal s) {
  const QColor green(0x4C, 0xAF, 0x50);
  p.save();
  p.translate(s * 0.5, s * 0.5);
  p.rotate(-40);
  const qreal len = s * 0.36, wide = s * 0.2;
  QPainterPath blade(QPointF(-len, 0));
  blade.cubicTo(QPointF(-len * 0.5, -wide * 1.25), QPointF(len * 0.45, -wide * 1.05), QPointF(len, 0));
  blade.cubicTo(QPointF(len * 0.45, wide * 1.05), QPointF(-len * 0.5, wide * 1.25), QPointF(-len, 0));
  QLinearGradient fill(QPointF(0, -wide), QPointF(0, wide));
  fill.setColorAt(0, green.lighter(125));
  fill.setColorAt(1, green.darker(115));
  p.setPen(edge(green, s * 0.022));
  p.setBrush(fill);
  p.drawPath(blade);
  // Stem and middle vein, then the side veins.
  p.setPen(QPen(QColor(0x2E, 0x7D, 0x32), s * 0.022, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(-len - s * 0.1, 0), QPointF(len * 0.85, 0));
  p.setPen(QPen(QColor(0xC8, 0xE6, 0xC9), s * 0.012, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 4; ++k) {
    const qreal x = -len * 0.55 + k * len * 0.38;
    const qreal reach = wide * (0.72 - k * 0.12);
    p.drawLine(QPointF(x, 0), QPointF(x + len * 0.22, -reach));
    p.drawLine(QPointF(x, 0), QPointF(x + len * 0.22, reach));
  }
  p.restore();
}

// A rag doll: yarn hair in two bunches, button eyes, a dotted dress.
void drawDoll(QPainter& p, qreal s) {
  const QColor skin(0xFF, 0xD5, 0xB0), hair(0xA0, 0x52, 0x2D), dress(0xEC, 0x40, 0x7A), shoe(0x6D, 0x1B, 0x3B);
  const qreal line = s * 0.016;
  const QPointF head(s * 0.5, s * 0.3);
  const qreal r = s * 0.13;
  // Legs and shoes, behind the dress.
  p.setPen(edge(skin, line));
  p.setBrush(skin);
  for (qreal dx : {-0.06, 0.06}) p.drawPath(limb(QPointF(s * (0.5 + dx), s * 0.66), QPointF(s * (0.5 + dx * 1.2), s * 0.8), s * 0.065));
  p.setPen(edge(shoe, line));
  p.setBrush(shoe);
  for (qreal dx : {-0.075, 0.075}) p.drawEllipse(QPointF(s * (0.5 + dx), s * 0.82), s * 0.055, s * 0.032);
  // Arms, reaching out.
  p.setPen(edge(skin, line));
  p.setBrush(skin);
  p.drawPath(limb(QPointF(s * 0.42, s * 0.48), QPointF(s * 0.27, s * 0.6), s * 0.06));
  p.drawPath(limb(QPointF(s * 0.58, s * 0.48), QPointF(s * 0.73, s * 0.6), s * 0.06));
  // The dress, with a white collar and dots.
  QPainterPath body(QPointF(s * 0.42, s * 0.43));
  body.lineTo(s * 0.58, s * 0.43);
  body.quadTo(QPointF(s * 0.62, s * 0.56), QPointF(s * 0.7, s * 0.7));
  body.quadTo(QPointF(s * 0.5, s * 0.75), QPointF(s * 0.3, s * 0.7));
  body.quadTo(QPointF(s * 0.38, s * 0.56), QPointF(s * 0.42, s * 0.43));
  p.setPen(edge(dress, line));
  p.setBrush(dress);
  p.drawPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 220));
  for (const QPointF d : {QPointF(0.45, 0.55), QPointF(0.56, 0.58), QPointF(0.41, 0.65), QPointF(0.51, 0.66),
                          QPointF(0.61, 0.67)})
    p.drawEllipse(QPointF(s * d.x(), s * d.y()), s * 0.017, s * 0.017);
  p.setPen(edge(QColor(0xF5, 0xF5, 0xF5), line * 0.8));
  p.setBrush(Qt::white);
  p.drawChord(QRectF(s * 0.42, s * 0.38, s * 0.16, s * 0.1), 180 * 16, 180 * 16);
  // Hair bunches, the head, the fringe.
  p.setPen(edge(hair, line));
  p.setBrush(hair);
  for (qreal dx : {-1.05, 1.05}) p.drawEllipse(QPointF(head.x() + r * dx, head.y() + r * 0.15), r * 0.45, r * 0.55);
  p.setPen(edge(skin, line));
  p.setBrush(skin);
  p.drawEllipse(head, r, r);
  QPainterPath fringe(QPointF(head.x() - r * 0.98, head.y() - r * 0.05));
  fringe.cubicTo(QPointF(head.x() - r, head.y() - r * 1.35), QPointF(head.x() + r, head.y() - r * 1.35),
                 QPointF(head.x() + r * 0.98, head.y() - r * 0.05));
  fringe.quadTo(QPointF(head.x() + r * 0.5, head.y() - r * 0.55), QPointF(head.x(), head.y() - r * 0.45));
  fringe.quadTo(QPointF(head.x() - r * 0.5, head.y() - r * 0.55), QPointF(head.x() - r * 0.98, head.y() - r * 0.05));
  p.setPen(edge(hair, line));
  p.setBrush(hair);
  p.drawPath(fringe);
  // Button eyes, rosy cheeks, a stitched smile.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x26, 0x32, 0x38));
  for (qreal dx : {-0.38, 0.38}) p.drawEllipse(QPointF(head.x() + r * dx, head.y() + r * 0.12), r * 0.12, r * 0.12);
  p.setBrush(QColor(0xF4, 0x8F, 0xB1));
  for (qreal dx : {-0.62, 0.62}) p.drawEllipse(QPointF(head.x() + r * dx, head.y() + r * 0.42), r * 0.14, r * 0.1);
  p.setPen(QPen(QColor(0xC6, 0x28, 0x28), line, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(head.x() - r * 0.32, head.y() + r * 0.2, r * 0.64, r * 0.45), 200 * 16, 140 * 16);
}

// An arm held out: a short sleeve at the shoulder, the elbow a little bent,
// an open hand with its fingers together and the thumb up.
void drawArm(QPainter& p, qreal s) {
  const QColor skin(0xFF, 0xCC, 0xA0), sleeve(0x42, 0xA5, 0xF5);
  const qreal line = s * 0.018, thick = s * 0.12;
  const QPointF shoulder(s * 0.2, s * 0.64), elbow(s * 0.44, s * 0.68), wrist(s * 0.62, s * 0.5);
  const QPainterPath arm = limb(shoulder, elbow, thick).united(limb(elbow, wrist, thick * 0.86));
  // The hand in its own frame: x along the forearm, from the wrist.
  QPainterPath hand;
  hand.addRoundedRect(QRectF(-s * 0.01, -s * 0.055, s * 0.11, s * 0.11), s * 0.04, s * 0.04);
  for (int k = 0; k < 4; ++k) {
    const qreal y = -s * 0.04 + k * s * 0.027, reach = s * (k == 0 || k == 3 ? 0.085 : 0.1);
    hand = hand.united(limb(QPointF(s * 0.09, y), QPointF(s * 0.09 + reach, y), s * 0.03));
  }
  hand = hand.united(limb(QPointF(s * 0.03, -s * 0.04), QPointF(s * 0.09, -s * 0.1), s * 0.034));
  QTransform toWrist;
  toWrist.translate(wrist.x(), wrist.y());
  toWrist.rotate(-32);
  toWrist.scale(1.45, 1.45);
  p.setPen(edge(skin, line));
  p.setBrush(skin);
  p.drawPath(arm.united(toWrist.map(hand)));
  // A crease at the elbow.
  p.setPen(QPen(skin.darker(135), line * 0.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(elbow + QPointF(-s * 0.01, -s * 0.045), elbow + QPointF(s * 0.015, -s * 0.02));
  // The sleeve over the shoulder.
  QPainterPath cuff;
  cuff.addRoundedRect(QRectF(s * 0.11, s * 0.54, s * 0.16, s * 0.2), s * 0.05, s * 0.05);
  p.setPen(edge(sleeve, line));
  p.setBrush(sleeve);
  p.drawPath(cuff);
}

}  // namespace

void drawDrawing(QPainter& painter, int size, const std::string& name) {
  const qreal s = size;
  if (name == "leaf") drawLeaf(painter, s);
  else if (name == "doll") drawDoll(painter, s);
  else if (name == "arm") drawArm(painter, s);
  else throw std::runtime_error("unknown drawing " + name);
}

}  // namespace facets::content
