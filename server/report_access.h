#pragma once
// Who may read the teacher report: whoever sends the administrator token as a
// Bearer token, or holds a session started by sending it on the login form.
#include <QByteArray>
#include <QString>
#include <chrono>
#include <map>
#include <string_view>

namespace facets::service {

class ReportAccess {
 public:
  using Clock = std::chrono::steady_clock;

  // An empty `adminToken` accepts nobody.
  ReportAccess(QString adminToken, std::chrono::minutes sessionLifetime);

  bool tokenAccepted(std::string_view token) const;
  // An "Authorization" header value: "Bearer TOKEN", the scheme in any case.
  bool bearerAccepted(const QByteArray& authorization) const;

  // A new session; returns its id (43 URL-safe characters from 32 random
  // bytes), the cookie value.
  QByteArray startSession(Clock::time_point now);
  bool sessionValid(const QByteArray& id, Clock::time_point now) const;
  void endSession(const QByteArray& id);
  std::chrono::minutes sessionLifetime() const { return lifetime_; }

 private:
  QString token_;
  std::chrono::minutes lifetime_;
  // Keyed by the SHA-256 of the id, so a lookup's time says nothing about
  // how close a guessed id is.
  std::map<QByteArray, Clock::time_point> expiries_;
};

}  // namespace facets::service
