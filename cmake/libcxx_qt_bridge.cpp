// Debian's Qt is built against libstdc++. The few of its functions that a
// libc++ program reaches through Qt's headers and that take or give a
// standard library type are defined here for libc++'s types, on top of Qt's
// own functions; Qt for Android is built with libc++ and has them itself.
#include <QByteArray>
#include <QJsonObject>
#include <QRunnable>
#include <QThreadPool>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#if defined(_LIBCPP_VERSION) && !defined(Q_OS_ANDROID)

std::string QByteArray::toStdString() const { return std::string(constData(), std::size_t(size())); }

QByteArray QByteArray::fromStdString(const std::string& s) { return QByteArray(s.data(), qsizetype(s.size())); }

QJsonObject::QJsonObject(std::initializer_list<std::pair<QString, QJsonValue>> args) : QJsonObject() {
  for (const auto& [key, value] : args) insert(key, value);
}

namespace {
class FunctionRunnable : public QRunnable {
 public:
  explicit FunctionRunnable(std::function<void()> f) : f_(std::move(f)) {}
  void run() override { f_(); }

 private:
  std::function<void()> f_;
};
}  // namespace

void QThreadPool::start(std::function<void()> functionToRun, int priority) {
  start(new FunctionRunnable(std::move(functionToRun)), priority);
}

#endif
