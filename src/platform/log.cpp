#include "platform/log.h"

#include <QFile>
#include <QMutex>
#include <cstdio>
#include <map>

Q_LOGGING_CATEGORY(lcFacets, "facets", QtInfoMsg)

namespace facets::log {
namespace {

struct State {
  QMutex mutex;
  QFile file;
  std::map<int, Sink> sinks;
  int nextId = 1;
};

State& state() {
  static State s;
  return s;
}

void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  const bool own = ctx.category && qstrcmp(ctx.category, "facets") == 0;
  QString line = msg;
  if (!own) {
    static const char* kinds[] = {"debug", "warning", "critical", "fatal", "info"};
    line = QStringLiteral("[qt %1] %2").arg(QLatin1String(kinds[type]), msg);
  }
  const QByteArray bytes = line.toUtf8() + '\n';
  std::map<int, Sink> sinks;
  {
    QMutexLocker lock(&state().mutex);
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    if (state().file.isOpen()) {
      state().file.write(bytes);
      state().file.flush();
    }
    if (own) sinks = state().sinks;
  }
  for (auto& [id, sink] : sinks) sink(line);
  if (type == QtFatalMsg) abort();
}

}  // namespace

void write(const QString& line) { qCInfo(lcFacets).noquote() << line; }
void write(std::string_view line) { write(QString::fromUtf8(line.data(), qsizetype(line.size()))); }

void install(const QString& filePath) {
  {
    QMutexLocker lock(&state().mutex);
    if (state().file.isOpen()) state().file.close();
    if (!filePath.isEmpty()) {
      state().file.setFileName(filePath);
      state().file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
    }
  }
  qInstallMessageHandler(handler);
}

int addSink(Sink sink) {
  static const bool routed = [] {
    qInstallMessageHandler(handler);
    return true;
  }();
  (void)routed;
  QMutexLocker lock(&state().mutex);
  const int id = state().nextId++;
  state().sinks.emplace(id, std::move(sink));
  return id;
}

void removeSink(int id) {
  QMutexLocker lock(&state().mutex);
  state().sinks.erase(id);
}

}  // namespace facets::log
