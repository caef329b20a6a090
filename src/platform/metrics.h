#pragma once
// Screen metrics for layouts (QML singleton `Metrics`): the window size, a
// size unit that scales the phone design (1280×720) to the window, whether
// the screen takes the tablet arrangement, and the share of the window's
// width and height a 3D view draws at (`sceneScale`: 1 on a graphics
// processor; less when the processor draws, as Mesa's llvmpipe does).
#include <QObject>
#include <algorithm>
#include <cmath>
#include <QtQml/qqmlregistration.h>

#include "platform/tablet.h"

class QJSEngine;
class QQmlEngine;

class QQuickWindow;

namespace facets {

class Metrics : public QObject {
  Q_OBJECT
  Q_PROPERTY(int width READ width NOTIFY changed)
  Q_PROPERTY(int height READ height NOTIFY changed)
  Q_PROPERTY(double unit READ unit NOTIFY changed)
  Q_PROPERTY(bool tablet READ tablet NOTIFY changed)
  Q_PROPERTY(double sceneScale READ sceneScale NOTIFY changed)
  QML_ELEMENT
  QML_SINGLETON
 public:
  static Metrics& instance();
  // The QML singleton is the process-wide instance.
  static Metrics* create(QQmlEngine*, QJSEngine*);
  void track(QQuickWindow* window);

  int width() const { return width_; }
  int height() const { return height_; }
  double unit() const;
  bool tablet() const { return isTabletScreen(width_, height_); }
  double sceneScale() const { return softwareRendering_ ? softwareSceneScale(height_) : 1.0; }
  // Under software rendering a 3D view draws at a whole fraction of the
  // window, shown scaled up by whole pixels: a half, or less on a window
  // taller than about 1350 pixels, so that its picture is about 540 pixels
  // high at most (a half of 720 or 1080, a third of 1536). Its frames then
  // cost about what the 2D screens' do.
  static double softwareSceneScale(int windowHeight) {
    return 1.0 / std::max(2.0, std::round(windowHeight / kSoftwareSceneHeight));
  }
  static constexpr double kSoftwareSceneHeight = 540;
  // The main menu's rule for a screen of `w` × `h`.
  Q_INVOKABLE static bool menuTablet(int w, int h) { return isMenuTabletScreen(w, h); }

 signals:
  void changed();

 private:
  // Only instance(): were it default-constructible, QML (Qt 6.4) would make
  // a second, untracked singleton of its own instead of calling create().
  Metrics() = default;
  void set(int w, int h);
  void setSoftwareRendering(bool software);
  int width_ = 1280;
  int height_ = 720;
  bool softwareRendering_ = false;
};

}  // namespace facets
