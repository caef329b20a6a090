/*
 * Builds Qt mouse and key events and sends them straight to a window, so each call returns after
 * the event has been handled. Clicks and drags are composed of press, move and release, which
 * share one record of the held button.
 */
#include "platform/synthetic_input.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

namespace facets::synthetic_input {
namespace {

// Set before the event is built, because Qt reports the state after it: a press already includes
// its button, a release no longer does.
Qt::MouseButtons held;

void mouse(QWindow& window, QEvent::Type type, QPointF at, Qt::MouseButton button) {
  const QPointF global = window.mapToGlobal(at);
  QMouseEvent event(type, at, at, global, button, held, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &event);
}

}  // namespace

void press(QWindow& window, QPointF at) {
  held = Qt::LeftButton;
  mouse(window, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void move(QWindow& window, QPointF to) { mouse(window, QEvent::MouseMove, to, Qt::NoButton); }

void release(QWindow& window, QPointF at) {
  held = Qt::NoButton;
  mouse(window, QEvent::MouseButtonRelease, at, Qt::LeftButton);
}

void click(QWindow& window, QPointF at) {
  press(window, at);
  release(window, at);
}

// Turns the y axis over: y 100 in a window 800 high becomes 700.
QPointF windowPoint(const QWindow& window, const Node& node) {
  const QPointF screen = node.screenPosition();
  return {screen.x(), window.height() - screen.y()};
}

void click(QWindow& window, const Node& node) { click(window, windowPoint(window, node)); }

void drag(QWindow& window, QPointF from, QPointF to) {
  press(window, from);
  // The tenth step lands exactly on `to`, before the release there.
  for (int k = 1; k <= 10; ++k) move(window, from + (to - from) * (k / 10.0));
  release(window, to);
}

void key(QWindow& window, int key, const QString& text) {
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&window, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&window, &up);
}

}  // namespace facets::synthetic_input
