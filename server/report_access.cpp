#include "report_access.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>
#include <utility>

#include "endpoints.h"

namespace facets::service {
namespace {

QByteArray digest(const QByteArray& id) {
  return QCryptographicHash::hash(id, QCryptographicHash::Sha256);
}

}  // namespace

ReportAccess::ReportAccess(QString adminToken, std::chrono::minutes sessionLifetime)
    : token_(std::move(adminToken)), lifetime_(sessionLifetime) {}

bool ReportAccess::tokenAccepted(std::string_view token) const {
  return !token_.isEmpty() && sameToken(token, token_);
}

bool ReportAccess::bearerAccepted(const QByteArray& authorization) const {
  const QByteArray value = authorization.trimmed();
  const qsizetype space = value.indexOf(' ');
  if (space < 0 || value.left(space).compare("Bearer", Qt::CaseInsensitive) != 0) return false;
  const QByteArray token = value.mid(space + 1).trimmed();
  return !token.isEmpty() && tokenAccepted(std::string_view(token.constData(), token.size()));
}

QByteArray ReportAccess::startSession(Clock::time_point now) {
  std::erase_if(expiries_, [now](const auto& entry) { return entry.second <= now; });
  std::array<quint32, 8> random{};
  QRandomGenerator::system()->fillRange(random.data(), random.size());
  const QByteArray id =
      QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random)
          .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  expiries_[digest(id)] = now + lifetime_;
  return id;
}

bool ReportAccess::sessionValid(const QByteArray& id, Clock::time_point now) const {
  if (id.isEmpty()) return false;
  const auto it = expiries_.find(digest(id));
  return it != expiries_.end() && now < it->second;
}

void ReportAccess::endSession(const QByteArray& id) { expiries_.erase(digest(id)); }

}  // namespace facets::service
