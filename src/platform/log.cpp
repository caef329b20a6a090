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
  FileLimits limits;
  std::map<int, Sink> sinks;
  int nextId = 1;
};

State& state() {
  static State s;
  return s;
}

QString olderCopy(const QString& path, int n) { return path + QLatin1Char('.') + QString::number(n); }

// Called with the mutex held, after a write.
void rotateIfFull(State& s) {
  if (!s.file.isOpen() || s.file.size() <= s.limits.maxBytes) return;
  const QString path = s.file.fileName();
  s.file.close();
  if (s.limits.files <= 1) {
    QFile::remove(path);
  } else {
    QFile::remove(olderCopy(path, s.limits.files - 1));
    for (int n = s.limits.files - 2; n >= 1; --n) QFile::rename(olderCopy(path, n), olderCopy(path, n + 1));
    QFile::rename(path, olderCopy(path, 1));
  }
  s.file.setFileName(path);
  s.file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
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
      rotateIfFull(state());
    }
    if (own) sinks = state().sinks;
  }
  for (auto& [id, sink] : sinks) sink(line);
  if (type == QtFatalMsg) abort();
}

}  // namespace

void write(const QString& line) { qCInfo(lcFacets).noquote() << line; }
void write(std::string_view line) { write(QString::fromUtf8(line.data(), qsizetype(line.size()))); }

void install(const QString& filePath, FileLimits limits) {
  {
    QMutexLocker lock(&state().mutex);
    if (state().file.isOpen()) state().file.close();
    state().limits = limits;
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

QString excerpt(QByteArrayView utf8) {
  if (utf8.size() <= kExcerptBytes) return QString::fromUtf8(utf8);
  qsizetype cut = kExcerptBytes;
  // Back to the first byte of a character (continuation bytes are 10xxxxxx).
  while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
  return QString::fromUtf8(utf8.first(cut)) + QStringLiteral("… [%1 bytes in all]").arg(utf8.size());
}

}  // namespace facets::log
