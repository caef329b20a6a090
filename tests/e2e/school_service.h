#pragma once
// The reference school web service of the same build, on a free loopback
// port with a database of its own, for end-to-end tests.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace facets::e2e {

class SchoolService {
 public:
  ~SchoolService() { stop(); }
  // Starts it, on the shipped settings or those of `config`; false when it
  // did not come up.
  bool start(const QString& config = QString());
  void stop();
  QString url;  // http://127.0.0.1:PORT once started
  // The administrator token of the service's shipped settings.
  static QString adminToken();

 private:
  QTemporaryDir dir_;
  QProcess process_;
};

QString serviceBinary();
// An INI file in `dir` pointing the app's service, directory and practice
// platform at `url`.
QString settingsFor(const QTemporaryDir& dir, const QString& url);

}  // namespace facets::e2e
