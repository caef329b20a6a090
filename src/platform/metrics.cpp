#include "platform/metrics.h"

#include <QJSEngine>
#include <QQuickWindow>
#include <algorithm>

namespace facets {

Metrics& Metrics::instance() {
  static Metrics m;
  return m;
}

Metrics* Metrics::create(QQmlEngine*, QJSEngine*) {
  Metrics* m = &instance();
  QJSEngine::setObjectOwnership(m, QJSEngine::CppOwnership);
  return m;
}

double Metrics::unit() const { return std::min(width_ / 1280.0, height_ / 720.0); }

void Metrics::track(QQuickWindow* window) {
  set(window->width(), window->height());
  connect(window, &QWindow::widthChanged, this, [this, window] { set(window->width(), window->height()); });
  connect(window, &QWindow::heightChanged, this, [this, window] { set(window->width(), window->height()); });
}

void Metrics::set(int w, int h) {
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  emit changed();
}

}  // namespace facets
