// facets-school-admin: enrols students, keeps the branch directory, the
// practice links and the tokens, and exports progress.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "admin.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("facets-school-admin"));
  QTextStream out(stdout);
  QTextStream err(stderr);
  return facets::service::admin::run(QCoreApplication::arguments(), out, err);
}
