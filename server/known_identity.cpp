/*
 * Decides whether the sender is known, first by the e-mail's domain and then by the store's
 * accounts. The store is held by reference, so it must outlive this object.
 */
#include "known_identity.h"

#include "service_config.h"

namespace facets::service {

KnownIdentity::KnownIdentity(const ServiceConfig& config, const Store& store)
    : knownOnly_(config.uploadsKnownOnly),
      mailDomain_(config.mailDomain),
      acceptedDomains_(config.acceptedEmailDomains),
      store_(store) {}

bool KnownIdentity::known(const std::string& matricula, const std::string& email) const {
  if (!knownOnly_) return true;
  const auto at = email.rfind('@');
  if (at == std::string::npos || at == 0) return false;
  const QString domain = QString::fromStdString(email.substr(at + 1));
  if (acceptedDomains_.contains(domain, Qt::CaseInsensitive)) return true;
  if (domain.compare(mailDomain_, Qt::CaseInsensitive) != 0) return false;
  const auto account = store_.findAccount(email.substr(0, at));
  if (!account) return false;
  // An empty number or "NULL" claims nothing, so the e-mail alone decides. A mismatch counts only
  // when both sides have a number.
  const bool numberGiven = !matricula.empty() && matricula != "NULL";
  return !numberGiven || account->matricula.empty() || account->matricula == matricula;
}

}  // namespace facets::service
