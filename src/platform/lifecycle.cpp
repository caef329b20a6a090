#include "platform/lifecycle.h"

#include <QGuiApplication>
#include <QWindow>

namespace facets {

void onBackground(QWindow& window, QObject* context, std::function<void()> handler) {
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, context, [handler](Qt::ApplicationState s) {
    if (s == Qt::ApplicationHidden || s == Qt::ApplicationSuspended) handler();
  });
  QObject::connect(&window, &QWindow::visibilityChanged, context, [handler](QWindow::Visibility v) {
    if (v == QWindow::Minimized || v == QWindow::Hidden) handler();
  });
}

void onActiveChanged(QObject* context, std::function<void(bool active)> handler) {
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, context,
                   [handler](Qt::ApplicationState s) { handler(s == Qt::ApplicationActive); });
}

}  // namespace facets
