#pragma once
// Who may read the teacher report: whoever sends the administrator token as a
// Bearer token, or holds a session started by sending it (or a teacher's
// login and password) on the login form.
// Sessions live in the store, so every service process on one database
// knows them.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>
#include <string_view>

#include "store.h"

namespace facets::service {

class ReportAccess {
 public:
  using Clock = std::chrono::system_clock;

  // An empty `adminToken` accepts nobody.
  ReportAccess(QString adminToken, std::chrono::minutes sessionLifetime, Store& store);

  bool tokenAccepted(std::string_view token) const;
  // An "Authorization" header value: "Bearer TOKEN", the scheme in any case.
  bool bearerAccepted(const QByteArray& authorization) const;

  // A new session, of the administrator or of a teacher (`teacherId`);
  // returns its id (43 URL-safe characters from 32 random bytes), the
  // cookie value. The store keeps only a digest of it.
  QByteArray startSession(Clock::time_point now, std::int64_t teacherId = 0);
  bool sessionValid(const QByteArray& id, Clock::time_point now) const;
  // Who holds the session, while it is valid.
  std::optional<ReportReader> sessionReader(const QByteArray& id, Clock::time_point now) const;
  void endSession(const QByteArray& id);
  std::chrono::minutes sessionLifetime() const { return lifetime_; }

 private:
  QString token_;
  std::chrono::minutes lifetime_;
  Store& store_;
};

}  // namespace facets::service
