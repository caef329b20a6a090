/*
 * Decides whether a token or a session id lets someone in, and creates and ends sessions. A new id
 * is random and goes to the caller, while the store receives its digest with start and expiry
 * times in milliseconds; lookups and endings repeat the same digest to find the row. The token and
 * lifetime are fixed at construction.
 */
#include "report_access.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>
#include <utility>

#include "endpoints.h"

namespace facets::service {
namespace {

// The store's key of a session: the SHA-256 of its id, so neither a look at
// the database nor a lookup's time gives an id away.
std::string digest(const QByteArray& id) {
  // Starting, finding and ending a session must agree on this form; changing it would orphan the
  // sessions already stored.
  return QCryptographicHash::hash(id, QCryptographicHash::Sha256).toHex().toStdString();
}

std::int64_t millis(ReportAccess::Clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

ReportAccess::ReportAccess(QString adminToken, std::chrono::minutes sessionLifetime, Store& store)
    : token_(std::move(adminToken)), lifetime_(sessionLifetime), store_(store) {}

bool ReportAccess::tokenAccepted(std::string_view token) const {
  // The emptiness test comes first, so an unset token cannot match an empty one that was sent.
  return !token_.isEmpty() && sameToken(token, token_);
}

bool ReportAccess::bearerAccepted(const QByteArray& authorization) const {
  const QByteArray value = authorization.trimmed();
  const qsizetype space = value.indexOf(' ');
  // "bearer  abc " passes with the token "abc"; a value without a space has no token and is
  // refused.
  if (space < 0 || value.left(space).compare("Bearer", Qt::CaseInsensitive) != 0) return false;
  const QByteArray token = value.mid(space + 1).trimmed();
  return !token.isEmpty() && tokenAccepted(std::string_view(token.constData(), token.size()));
}

QByteArray ReportAccess::startSession(Clock::time_point now, std::int64_t teacherId) {
  // Eight 32-bit numbers from the operating system's generator make the 32 bytes. The chosen
  // alphabet and the omitted padding keep ';' and '=' out of the id, which sessionIds splits on.
  std::array<quint32, 8> random{};
  QRandomGenerator::system()->fillRange(random.data(), random.size());
  const QByteArray id =
      QByteArray(reinterpret_cast<const char*>(random.data()), sizeof random)
          .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
  // Zero or a negative id starts an administrator's session, so a teacher's id must be positive
  // here.
  if (teacherId > 0)
    store_.addTeacherSession(digest(id), teacherId, millis(now + lifetime_), millis(now));
  else
    store_.addSession(digest(id), millis(now + lifetime_), millis(now));
  return id;
}

std::optional<ReportReader> ReportAccess::sessionReader(const QByteArray& id, Clock::time_point now) const {
  if (id.isEmpty()) return std::nullopt;
  return store_.sessionReader(digest(id), millis(now));
}

bool ReportAccess::sessionValid(const QByteArray& id, Clock::time_point now) const {
  return !id.isEmpty() && store_.sessionValid(digest(id), millis(now));
}

void ReportAccess::endSession(const QByteArray& id) { store_.endSession(digest(id)); }

}  // namespace facets::service
