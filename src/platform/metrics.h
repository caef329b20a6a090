#pragma once
// Screen metrics for layouts (QML singleton `Metrics`): the window size, a
// size unit that scales the phone design (1280×720) to the window, and
// whether the screen takes the tablet arrangement.
#include <QObject>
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
  // The main menu's rule for a screen of `w` × `h`.
  Q_INVOKABLE static bool menuTablet(int w, int h) { return isMenuTabletScreen(w, h); }

 signals:
  void changed();

 private:
  // Only instance(): were it default-constructible, QML (Qt 6.4) would make
  // a second, untracked singleton of its own instead of calling create().
  Metrics() = default;
  void set(int w, int h);
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace facets
