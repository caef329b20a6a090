#pragma once
// The app's log: one logging category; lines go to stderr, to a log file in
// the data folder and to any sinks a test installs.
#include <QLoggingCategory>
#include <QString>
#include <functional>
#include <string_view>

Q_DECLARE_LOGGING_CATEGORY(lcFacets)

namespace facets::log {

void write(const QString& line);
void write(std::string_view line);

// Routes Qt's messages: stderr always, plus `filePath` when not empty.
void install(const QString& filePath);

using Sink = std::function<void(const QString&)>;
int addSink(Sink sink);
void removeSink(int id);

}  // namespace facets::log
