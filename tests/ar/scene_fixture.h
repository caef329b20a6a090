#pragma once
// The AR screens in a window that draws (Qt Quick 3D needs a real display):
// waits for drawn frames, lets real time pass for animations and physics,
// and drives the pointer at scene points.
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QTest>
#include <functional>

#include "platform/scene_view.h"
#include "platform/synthetic_input.h"
#include "support/app_fixture.h"

namespace facets::testing {

class SceneFixture : public AppFixture {
 protected:
  // Processes events until the window has drawn a frame (at most 3 s).
  bool drawn() {
    bool swapped = false;
    const auto c = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { swapped = true; });
    window->update();
    QElapsedTimer clock;
    clock.start();
    while (!swapped && clock.elapsed() < 3000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(c);
    return swapped;
  }
  // Frames in real time: animations and the physics world run along; stops
  // early once `done` holds.
  void run(int ms, const std::function<bool()>& done = nullptr) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !(done && done())) {
      frame();
      QTest::qWait(10);
    }
  }
  // How many colours a grid of samples over the window finds: a drawn scene
  // has many, a blank or single-coloured one a handful.
  int coloursSeen() {
    const QImage shot = window->grabWindow();
    QSet<QRgb> colours;
    for (int y = shot.height() / 8; y < shot.height() * 7 / 8; y += 9)
      for (int x = 8; x < shot.width() - 8; x += 9) colours.insert(shot.pixel(x, y) & 0xF0F0F0);
    return int(colours.size());
  }
  SceneView viewOf(const char* name) { return SceneView(object(QString::fromLatin1(name))); }
  // Window coordinates (y down) of a scene point seen through a view.
  QPointF onWindow(const SceneView& view, const QVector3D& world) {
    const QVector3D s = view.project(world);
    return QPointF(s.x(), window->height() - s.y());
  }
  void pressAt(QPointF at) { synthetic_input::press(*window, at), frame(); }
  void moveTo(QPointF at) { synthetic_input::move(*window, at), frame(); }
  void releaseAt(QPointF at) { synthetic_input::release(*window, at), frame(); }
  bool shown(const char* name) { return object(QString::fromLatin1(name)).shown(); }
};

}  // namespace facets::testing
