#pragma once
// With --layout-report: the layout checks (platform/layout_inspector.h) of
// every state a script settles in (after each `wait` and at its end), and a
// second tap where a tap just went: one that a control which lay beneath the
// tapped one would take, once the tap has uncovered it. Each finding is kept once, with the screen and the
// script line of the state it was first seen in.
#include <QPointF>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace facets {

class Stage;
struct ScriptStep;

class LayoutReport {
 public:
  LayoutReport(Stage& stage, QQuickWindow& window) : stage_(stage), window_(window) {}
  // Before a step runs (`done` false) and once its frame has run (true).
  void observe(const ScriptStep& step, bool done);
  // The findings so far, one a line.
  const QStringList& lines() const { return lines_; }
  bool write(const QString& path, QString* why) const;

 private:
  void inspect(const ScriptStep& step);
  void add(const QString& kind, const QString& what, int line);

  Stage& stage_;
  QQuickWindow& window_;
  struct Tap {
    QPointF at;
    QPointer<QQuickItem> target;
    QString name;
    QString label;
    QList<QPointer<QQuickItem>> beneath;  // the controls under it then
  };
  std::optional<Tap> lastTap_;
  QStringList keys_;
  QStringList lines_;
};

}  // namespace facets
