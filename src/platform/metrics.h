#pragma once
// Screen metrics for layouts (QML singleton `Metrics`): the window size, a
// size unit that scales the phone design (1280×720) to the window, and
// whether the width is one of the tablet widths.
#include <QObject>
#include <QtQml/qqmlregistration.h>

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
  bool tablet() const { return isTabletWidth(width_); }

  // 768, 1024, 1536 and 2048 pixels wide: the tablet arrangement.
  static bool isTabletWidth(int w) { return w == 768 || w == 1024 || w == 1536 || w == 2048; }

 signals:
  void changed();

 private:
  void set(int w, int h);
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace facets
