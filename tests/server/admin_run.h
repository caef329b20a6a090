#pragma once
// facets-school-admin run in-process on a test's settings file and SQLite
// file (the settings may name PostgreSQL instead), its output kept.
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>

#include "admin.h"

namespace facets::service::testing {

struct AdminRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline AdminRun runAdmin(const QStringList& words, const QString& ini, const QString& sqliteFile) {
  QString out;
  QString err;
  QTextStream outStream(&out);
  QTextStream errStream(&err);
  AdminRun r;
  r.status = admin::run(QStringList{QStringLiteral("facets-school-admin"), QStringLiteral("--config"), ini,
                                    QStringLiteral("--db"), sqliteFile} +
                            words,
                        outStream, errStream);
  outStream.flush();
  errStream.flush();
  r.out = out.toStdString();
  r.err = err.toStdString();
  return r;
}

}  // namespace facets::service::testing
