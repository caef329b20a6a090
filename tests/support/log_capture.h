/*
 * A sink added on construction and removed on destruction gathers the lines; the lookups match
 * whole lines.
 */
#pragma once
// Collects the app's log lines while it lives.
#include <QStringList>

#include "platform/log.h"

namespace facets::testing {

class LogCapture {
 public:
  LogCapture() {
    id_ = log::addSink([this](const QString& line) { lines << line; });
  }
  ~LogCapture() { log::removeSink(id_); }
  // The sink holds `this` and the destructor removes it by id, so a copy would remove it twice.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool contains(const QString& line) const { return lines.contains(line); }
  int count(const QString& line) const { return int(lines.count(line)); }
  QStringList lines;

 private:
  int id_;
};

}  // namespace facets::testing
