#pragma once
// The app's log: one logging category; lines go to stderr, to a log file in
// the data folder and to any sinks a test installs.
#include <QByteArrayView>
#include <QLoggingCategory>
#include <QString>
#include <functional>
#include <string_view>

Q_DECLARE_LOGGING_CATEGORY(lcFacets)

namespace facets::log {

void write(const QString& line);
void write(std::string_view line);

// The log file and its older copies: once `filePath` holds more than
// `maxBytes`, it becomes `filePath`.1 (the older ones move up by one) and a
// new file starts; `files` files are kept in all, the current one included.
struct FileLimits {
  qint64 maxBytes = 1024 * 1024;
  int files = 3;
};

// Routes Qt's messages: stderr always, plus `filePath` when not empty.
void install(const QString& filePath, FileLimits limits = {});

using Sink = std::function<void(const QString&)>;
int addSink(Sink sink);
void removeSink(int id);

// What a log line carries of a body (an answer, a stored text): at most its
// first kExcerptBytes bytes, cut between characters, then, when it is
// longer, a note of its full length: "… [8388608 bytes in all]".
inline constexpr qsizetype kExcerptBytes = 2048;
QString excerpt(QByteArrayView utf8);

}  // namespace facets::log
