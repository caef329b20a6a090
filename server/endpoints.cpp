/*
 * Turns request bodies into replies, with the store, the configuration and the identity check
 * behind them. The form endpoints go through acceptForm, which yields either the required values
 * in the order asked for or a finished refusal that is passed on. The values are then read by
 * position, so each list of required names and the indexes used after it must change together.
 * Uploads take two steps: readUpload only validates and builds the row, and saved gives the answer
 * once the caller has stored it.
 */
#include "endpoints.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <ctime>
#include <nlohmann/json.hpp>

#include "core/pure/form.h"
#include "history.h"
#include "lesson_pages.h"
#include "progress_fields.h"

namespace facets::service {
namespace {

using nlohmann::ordered_json;

const QByteArray kJson = "application/json; charset=utf-8";
const QByteArray kText = "text/plain; charset=utf-8";
constexpr char kTokenField[] = "myform_hash";
// The save confirmation: the phrase as a JSON string, so characters 2 to 17
// of the body are the phrase.
constexpr char kSaved[] = "\"relat\xC3\xB3rio salvo!\"";
// Keeps the shape of a full download, an array holding one object, but with no fields in it.
constexpr char kNoProgress[] = "[{}]";

// The body carries only the standard status text; the detail goes into the reason. A status that
// is not in the map makes at() throw, so a new one needs an entry here.
Reply refuse(int status, const QString& reason) {
  static const std::map<int, QByteArray> texts = {{400, "Bad Request"}, {403, "Forbidden"}};
  return {status, kText, texts.at(status), reason};
}

// Invalid UTF-8 in a text is replaced by U+FFFD; with the default handler dump would throw.
QByteArray dump(const ordered_json& value) {
  return QByteArray::fromStdString(value.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

// The fields of a form by name, for looking up the required ones: sorted,
// repeated names side by side.
using FieldIndex = std::vector<std::pair<std::string_view, const std::string*>>;

// The index holds views and pointers into the form, so the form must outlive it and must not
// change while it is in use.
FieldIndex indexFields(const FormFields& form) {
  FieldIndex index;
  index.reserve(form.size());
  for (const auto& [key, value] : form) index.emplace_back(key, &value);
  std::sort(index.begin(), index.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  return index;
}

// How many fields carry `name`, and the value of one of them.
std::pair<int, const std::string*> lookup(const FieldIndex& index, std::string_view name) {
  // Only the names are compared, so the null pointer in the probe is never read.
  const auto [from, to] = std::equal_range(
      index.begin(), index.end(), std::pair<std::string_view, const std::string*>{name, nullptr},
      [](const auto& a, const auto& b) { return a.first < b.first; });
  // With a count of 0 the pointer is null, so callers check the count before they follow it.
  return {static_cast<int>(to - from), from == to ? nullptr : from->second};
}

// The whole text must be the number: "12a" fails because parsing stops at the 'a', "2147483648"
// because it is out of range, and " 5" or "+5" because from_chars skips neither. "-5" passes here
// and is refused by readUpload.
std::optional<std::int32_t> parseCounter(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// This second in UTC, ISO 8601: "2024-03-01T10:00:00Z".
std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return {text, n};
}

// Link paths begin with a slash of their own, so the base must not end with one.
std::string stripTrailingSlash(QString url) {
  while (url.endsWith(QLatin1Char('/'))) url.chop(1);
  return url.toStdString();
}

}  // namespace

Token::Token(const QString& expected)
    : digest_(QCryptographicHash::hash(expected.toUtf8(), QCryptographicHash::Sha256)) {}

// Both digests have 32 bytes whatever the length of the tokens, so the indexes always fit. The
// differences are gathered in diff without leaving the loop early.
bool Token::matches(std::string_view given) const {
  const QByteArray a = QCryptographicHash::hash(
      QByteArrayView(given.data(), static_cast<qsizetype>(given.size())), QCryptographicHash::Sha256);
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ digest_[i]);
  return diff == 0;
}

// Hashes the expected token on each call; the Token members of Endpoints hash theirs once.
bool sameToken(std::string_view given, const QString& expected) { return Token(expected).matches(given); }

// config_ is declared before the members built from it, so they read the configuration after it
// has been moved in. The store is kept by reference and must outlive this object.
Endpoints::Endpoints(ServiceConfig config, Store& store)
    : config_(std::move(config)),
      store_(store),
      accountToken_(config_.accountToken),
      emailCheckToken_(config_.emailCheckToken),
      zone_(schoolZone(config_.reportTimeZone)),
      identity_(config_, store) {}

// The checks run in a fixed order: decoding, token, required fields. A form without the right
// token thus gets 403 even when fields are missing too.
std::variant<Endpoints::Fields, Reply> Endpoints::acceptForm(const QByteArray& body, const Token& token,
                                                             const RequiredFields& required) const {
  std::string why;
  auto form = decodeForm(std::string_view(body.constData(), body.size()), &why);
  if (!form) return refuse(400, QStringLiteral("malformed form: ") + QString::fromStdString(why));
  const FieldIndex index = indexFields(*form);
  const auto [tokens, given] = lookup(index, kTokenField);
  // The count is tested first because the pointer is null when the token is missing. A repeated
  // token is refused as well.
  if (tokens != 1 || !token.matches(*given)) return refuse(403, QStringLiteral("missing or wrong token"));
  Fields fields;
  fields.required.reserve(required.size());
  for (const std::string_view name : required) {
    const auto [n, value] = lookup(index, name);
    if (n != 1)
      return refuse(400, QStringLiteral("field %1 %2").arg(
                             QLatin1String(name.data(), static_cast<qsizetype>(name.size())),
                             n == 0 ? QStringLiteral("missing") : QStringLiteral("repeated")));
    fields.required.push_back(value);
  }
  // The values point into the decoded fields, which a move of the vector keeps in place.
  fields.decoded = std::move(*form);
  return fields;
}

// An unknown domain, an unknown login and a wrong student number all get the same text with status
// 200, so the answer does not tell which check failed.
Reply Endpoints::accountAnswer(const std::string& email, const std::string& matricula) const {
  const Reply refusal{200, kText, kRefusal};
  // The partner platform's addresses are login + "@" + its mail domain.
  const auto at = email.rfind('@');
  if (at == std::string::npos ||
      QString::fromStdString(email.substr(at + 1)).compare(config_.mailDomain, Qt::CaseInsensitive) != 0)
    return refusal;
  const auto account = store_.findAccount(email.substr(0, at));
  if (!account) return refusal;
  // The literal text "NULL" counts as no number given. The numbers are compared only when both the
  // request and the account have one, so checkNovus, which passes none, skips this test.
  const bool numberGiven = !matricula.empty() && matricula != "NULL";
  if (numberGiven && !account->matricula.empty() && account->matricula != matricula) return refusal;
  // All four keys are set at the start so that an inactive account answers with the same keys in
  // the same order.
  ordered_json answer = {{"name", ""}, {"full_name", ""}, {"course_name", ""}, {"email", ""}};
  // An account without an active enrolment answers with an empty name.
  if (account->active) {
    answer["name"] = account->name;
    answer["full_name"] = account->fullName;
    answer["course_name"] = account->courseName;
    answer["email"] = account->login + "@" + config_.mailDomain.toStdString();
  }
  return {200, kJson, dump(answer)};
}

// This check has a token of its own; the other form endpoints use the account token.
Reply Endpoints::checkNovus(const QByteArray& body) const {
  static const RequiredFields required({"Email"});
  const auto form = acceptForm(body, emailCheckToken_, required);
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  return accountAnswer(std::get<Fields>(form)[0], {});
}

Reply Endpoints::checkUserNew(const QByteArray& body) const {
  static const RequiredFields required({"Matricula", "Email"});
  const auto form = acceptForm(body, accountToken_, required);
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  const Fields& f = std::get<Fields>(form);
  // The form lists Matricula first, while accountAnswer takes the e-mail first.
  return accountAnswer(f[1], f[0]);
}

std::variant<Progress, Reply> Endpoints::readUpload(const QByteArray& body) const {
  // app_id, Matricula, Email, then the counters.
  static const RequiredFields required([] {
    std::vector<std::string_view> names = {"app_id", "Matricula", "Email"};
    for (const Counter& c : counters()) names.push_back(c.field);
    return names;
  }());
  // Counter i is at position 3 + i, as the names were appended in the order of counters(): the
  // third counter, i = 2, is f[5].
  constexpr std::size_t kFirstCounter = 3;
  const auto form = acceptForm(body, accountToken_, required);
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  const Fields& f = std::get<Fields>(form);
  Progress p;
  p.appId = f[0];
  p.matricula = f[1];
  p.email = f[2];
  p.uploadedAt = utcNow();
  // The day comes from the stored timestamp and not from a second look at the clock, so the two
  // cannot disagree around midnight.
  p.day = dayIn(p.uploadedAt, zone_);
  p.values.reserve(counters().size());
  for (std::size_t i = 0; i < counters().size(); ++i) {
    const auto value = parseCounter(f[kFirstCounter + i]);
    if (!value)
      return refuse(400, QStringLiteral("%1 is not a 32-bit integer").arg(QString::fromStdString(counters()[i].field)));
    // Counts and seconds are never below zero.
    if (*value < 0)
      return refuse(400, QStringLiteral("%1 is negative").arg(QString::fromStdString(counters()[i].field)));
    p.values.push_back(*value);
  }
  // The student is looked up last, so a malformed upload gets its 400 whether or not the student
  // is known.
  if (!identity_.known(p.matricula, p.email)) return Reply{200, kJson, kUnknownStudent, QStringLiteral("unknown student")};
  return p;
}

Reply Endpoints::saved() { return {200, kJson, kSaved}; }

Reply Endpoints::loadUser(const QByteArray& body) const {
  // Names are matched with their case: here the number and the e-mail are lower case, unlike in
  // the upload form.
  static const RequiredFields required({"app_id", "matricula", "email"});
  const auto form = acceptForm(body, accountToken_, required);
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  const Fields& f = std::get<Fields>(form);
  // A student the school does not know has no progress here, whatever is stored.
  if (!identity_.known(f[1], f[2])) return {200, kJson, kNoProgress, QStringLiteral("unknown student")};
  const auto p = store_.findProgress(f[1], f[2]);
  if (!p) return {200, kJson, kNoProgress};
  // Written out directly: it is the busiest answer. Keys are fixed and the
  // numbers need no escaping; the texts go through the JSON writer.
  std::string out;
  out.reserve(2048);
  out += "[{\"id\":\"";
  out += std::to_string(p->id);
  out += '"';
  for (const auto& [key, value] : {std::pair{"data", &p->uploadedAt}, std::pair{"app_id", &p->appId},
                                   std::pair{"cod_aluno", &p->matricula}, std::pair{"email", &p->email}}) {
    out += ",\"";
    out += key;
    out += "\":";
    out += ordered_json(*value).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  }
  // The longest 32-bit integer, -2147483648, has 11 characters. to_chars adds no terminator, so
  // the pointer it returns marks the end.
  char number[16];
  // Values are matched to counters by position, so the stored row needs a value for each counter.
  // The numbers are sent as JSON strings, like the id.
  for (std::size_t i = 0; i < counters().size(); ++i) {
    out += ",\"";
    out += counters()[i].key;
    out += "\":\"";
    out.append(number, std::to_chars(number, number + sizeof number, p->values[i]).ptr);
    out += '"';
  }
  out += "}]";
  return {200, kJson, QByteArray(out.data(), static_cast<qsizetype>(out.size()))};
}

Reply Endpoints::links() const {
  const std::string base =
      stripTrailingSlash(config_.linksBaseUrl.isEmpty() ? ownBaseUrl_ : config_.linksBaseUrl);
  ordered_json object = ordered_json::object();
  // A template such as "/x" gets the base in front; one that does not start with a slash is sent
  // as stored.
  for (const auto& [key, tmpl] : store_.links())
    object[key] = tmpl.starts_with('/') ? base + tmpl : tmpl;
  return {200, kJson, dump(ordered_json::array({object}))};
}

Reply Endpoints::directory() const {
  QByteArray body = "[";
  bool first = true;
  for (const std::string& row : store_.directoryRows()) {
    if (!first) body += ',';
    first = false;
    // Rows are joined as they are, so each must already be valid JSON text. With no rows the body
    // is "[]".
    body += QByteArray::fromStdString(row);
  }
  body += ']';
  return {200, kJson, body};
}

Reply Endpoints::activityPage(const QString& name) const {
  // The name goes into the HTML unescaped, which relies on this pattern letting no '<', '&' or
  // quote through.
  static const QRegularExpression valid(QStringLiteral("^[a-z0-9-]{1,64}$"));
  if (!valid.match(name).hasMatch()) return {404, kText, "Not Found"};
  const QByteArray page = "<!doctype html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                          "<title>" + name.toUtf8() + "</title></head>\n<body><h1>" +
                          name.toUtf8() +
                          "</h1><p>Atividade de pr\xC3\xA1tica.</p></body></html>\n";
  return {200, "text/html; charset=utf-8", page};
}

Reply Endpoints::lessonPage(const QString& name) {
  const QByteArray key = name.toUtf8();
  // The qualifier is needed because the member function of the same name hides the free one. The
  // view points into key, which must stay alive during the call.
  const std::optional<QByteArray> page = service::lessonPage(std::string_view(key.constData(), std::size_t(key.size())));
  if (!page) return {404, kText, "Not Found"};
  return {200, "text/html; charset=utf-8", *page};
}

}  // namespace facets::service
