/*
 * Holds the window's size and whether OpenGL draws in software, from which the layout values are
 * computed on request. track() copies the present size, then follows the window's signals. Both
 * setters compare before they store, so changed() fires only when a value really differs.
 */
#include "platform/metrics.h"

#include <QJSEngine>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <algorithm>

namespace facets {
namespace {

// Whether the OpenGL context current on this thread is a software
// rasteriser's (Mesa's llvmpipe or softpipe, SwiftShader).
bool softwareGl() {
  QOpenGLContext* context = QOpenGLContext::currentContext();
  if (!context) return false;
  const auto* name = reinterpret_cast<const char*>(context->functions()->glGetString(GL_RENDERER));
  const QByteArray renderer = QByteArray(name ? name : "").toLower();
  return renderer.contains("llvmpipe") || renderer.contains("softpipe") || renderer.contains("swiftshader");
}

}  // namespace

Metrics& Metrics::instance() {
  static Metrics m;
  return m;
}

Metrics* Metrics::create(QQmlEngine*, QJSEngine*) {
  Metrics* m = &instance();
  // Without this the QML engine would own the object and delete a static at shutdown.
  QJSEngine::setObjectOwnership(m, QJSEngine::CppOwnership);
  return m;
}

// The tighter direction wins, so the design fits both ways: 1920×1200 gives min(1.5, 1.67) = 1.5.
double Metrics::unit() const { return std::min(width_ / 1280.0, height_ / 720.0); }

void Metrics::track(QQuickWindow* window) {
  set(window->width(), window->height());
  connect(window, &QWindow::widthChanged, this, [this, window] { set(window->width(), window->height()); });
  connect(window, &QWindow::heightChanged, this, [this, window] { set(window->width(), window->height()); });
  // On the render thread, with the window's context current.
  connect(
      window, &QQuickWindow::sceneGraphInitialized, this,
      [this] {
        // Read here because glGetString needs the current context; only the result is posted to
        // this object's thread, where changed() may reach bindings.
        const bool software = softwareGl();
        QMetaObject::invokeMethod(this, [this, software] { setSoftwareRendering(software); });
      },
      Qt::DirectConnection);
}

void Metrics::setSoftwareRendering(bool software) {
  if (software == softwareRendering_) return;
  softwareRendering_ = software;
  emit changed();
}

void Metrics::set(int w, int h) {
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  emit changed();
}

}  // namespace facets
