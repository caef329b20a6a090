#pragma once
// The certificate authorities the app trusts for HTTPS: the system's, and a
// school's own authority from a PEM file named by the settings
// (tls/ca_file). An unverified certificate is never accepted.
#include <QSslConfiguration>
#include <QString>

namespace facets {

// The default TLS configuration with the certificates of the PEM file
// `caFile` trusted beside the system's. A file that cannot be read or holds
// no certificate adds nothing, and *problem says so.
QSslConfiguration trustingCaFile(const QString& caFile, QString* problem);

}  // namespace facets
