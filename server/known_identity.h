#pragma once
// Whose progress the service keeps: a student the school knows, by the
// e-mail of an account (with that account's student number or none), or any
// address of an e-mail domain the school accepts (identity/email_domains).
// A school that keeps no accounts turns the check off (identity/known_only).
#include <QStringList>
#include <string>

#include "store.h"

namespace facets::service {

struct ServiceConfig;

class KnownIdentity {
 public:
  KnownIdentity(const ServiceConfig& config, const Store& store);

  // The upload's or download's "Matricula" and "Email" as sent ("NULL" when the app has none).
  bool known(const std::string& matricula, const std::string& email) const;

 private:
  bool knownOnly_;
  QString mailDomain_;
  QStringList acceptedDomains_;
  const Store& store_;
};

}  // namespace facets::service
