/*
 * Extends a copy of the default TLS configuration with a file's PEM authorities; it takes effect
 * only where the caller applies the returned value.
 */
#include "platform/tls_trust.h"

#include <QFile>
#include <QSslCertificate>

namespace facets {

// `problem` must not be null; success leaves it untouched.
QSslConfiguration trustingCaFile(const QString& caFile, QString* problem) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  QFile file(caFile);
  if (!file.open(QIODevice::ReadOnly)) {
    *problem = QStringLiteral("cannot read the CA file %1: %2").arg(caFile, file.errorString());
    return tls;
  }
  const QList<QSslCertificate> authorities = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
  if (authorities.isEmpty()) {
    *problem = QStringLiteral("no PEM certificate in the CA file ") + caFile;
    return tls;
  }
  tls.addCaCertificates(authorities);
  return tls;
}

}  // namespace facets
