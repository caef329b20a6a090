// The yardstick of the app's cold start: a Qt Quick window of a few lines,
// started as the app starts (the Basic style, a window of the same size and
// colour), that ends at its first frame shown.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QQuickStyle::setStyle(QStringLiteral("Basic"));
  QQmlApplicationEngine engine;
  engine.load(QUrl(QStringLiteral("qrc:/empty_window.qml")));
  if (engine.rootObjects().isEmpty()) return 1;
  auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  QObject::connect(window, &QQuickWindow::frameSwapped, &app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
  return app.exec();
}
