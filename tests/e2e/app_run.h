#pragma once
// Runs the real app binary on a script, with a data folder of its own.
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include "core/pure/data_model.h"

namespace facets::e2e {

struct AppRun {
  int exitCode = -1;
  QString output;  // stdout and stderr
};

class AppHarness {
 public:
  AppHarness();
  QString dataDir() const { return dir_.path() + QStringLiteral("/data"); }
  // A profile file in the data folder, written by the app's own writer.
  void storeProfile(const QString& id, const DataModel& state) const;
  // Runs the app in virtual time on `script`; extra arguments follow.
  AppRun run(const QString& script, const QStringList& extra = {}) const;
  // The same in a window that draws (Qt Quick 3D needs one): on X11 through
  // scripts/with-display.
  AppRun runInWindow(const QString& script, const QStringList& extra = {}) const;
  QString read(const QString& fileInData) const;
  // An environment variable for the runs that follow.
  void setEnvironment(const QString& name, const QString& value) { env_.insert(name, value); }
  // Another copy of the app's binary for the runs that follow.
  void setProgram(const QString& path) { program_ = path; }

 private:
  AppRun start(const QString& script, const QStringList& extra, bool window) const;
  QTemporaryDir dir_;
  QProcessEnvironment env_;
  QString program_ = QStringLiteral(FACETS_BINARY);
};

}  // namespace facets::e2e
