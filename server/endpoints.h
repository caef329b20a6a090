#pragma once
// What each path of the service answers, apart from HTTP itself: a request
// body in, a status, content type and body out.
#include <QByteArray>
#include <QString>
#include <QTimeZone>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/pure/form.h"
#include "known_identity.h"
#include "service_config.h"
#include "store.h"

namespace facets::service {

struct Reply {
  Reply() = default;
  Reply(int status, QByteArray contentType, QByteArray body, QString reason = {})
      : status(status), contentType(std::move(contentType)), body(std::move(body)),
        reason(std::move(reason)) {}

  int status = 200;
  QByteArray contentType;
  QByteArray body;
  std::vector<std::pair<QByteArray, QByteArray>> headers;  // besides the content type
  // Why the request was refused, for its log line; never a token or a field value.
  QString reason;
};

// A configured token, kept as its digest: given tokens are compared by
// digest in equal time, so neither its content nor its length shows in the
// answer time.
class Token {
 public:
  explicit Token(const QString& expected);
  bool matches(std::string_view given) const;

 private:
  QByteArray digest_;
};

bool sameToken(std::string_view given, const QString& expected);

// The fields a form must carry once each, in the order their values are wanted.
using RequiredFields = std::vector<std::string_view>;

// The body of a refused account check: exactly 25 characters.
inline constexpr char kRefusal[] = "Nenhuma conta encontrada.";
// The body of a refused upload: not the save confirmation, so the app shows
// its "save failed" message.
inline constexpr char kUnknownStudent[] = "\"aluno n\xC3\xA3o cadastrado\"";

class Endpoints {
 public:
  Endpoints(ServiceConfig config, Store& store);

  // Where link templates that are paths point when links/base_url is empty.
  void setOwnBaseUrl(const QString& url) { ownBaseUrl_ = url; }

  Reply checkNovus(const QByteArray& body) const;    // e-mail login
  Reply checkUserNew(const QByteArray& body) const;  // student number and e-mail
  // A progress upload: the row to store, or the reply that refuses it.
  [[nodiscard]] std::variant<Progress, Reply> readUpload(const QByteArray& body) const;
  static Reply saved();                              // the answer once it is stored
  Reply loadUser(const QByteArray& body) const;      // progress download
  Reply links() const;
  Reply directory() const;
  Reply activityPage(const QString& name) const;
  static Reply lessonPage(const QString& name);

 private:
  // A form that passed the decoder and the token check: its fields, and the
  // value of each required one, in the order they were asked for.
  struct Fields {
    FormFields decoded;
    std::vector<const std::string*> required;
    const std::string& operator[](std::size_t i) const { return *required[i]; }
  };
  // The form with each of the `required` fields once, or the reply that
  // refuses it. Bodies over the cap never get here.
  std::variant<Fields, Reply> acceptForm(const QByteArray& body, const Token& token,
                                         const RequiredFields& required) const;
  Reply accountAnswer(const std::string& email, const std::string& matricula) const;

  ServiceConfig config_;
  Store& store_;
  QString ownBaseUrl_;
  Token accountToken_;
  Token emailCheckToken_;
  QTimeZone zone_;  // the school's, for an upload's day
  KnownIdentity identity_;
};

}  // namespace facets::service
