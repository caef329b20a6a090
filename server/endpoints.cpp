#include "endpoints.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "core/pure/form.h"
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
constexpr char kNoProgress[] = "[{}]";

Reply refuse(int status, const QString& reason) {
  static const std::map<int, QByteArray> texts = {{400, "Bad Request"}, {403, "Forbidden"}};
  return {status, kText, texts.at(status), reason};
}

QByteArray dump(const ordered_json& value) {
  return QByteArray::fromStdString(value.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

// Each field name of a form: how many fields carry it, and the last one's value.
using FieldIndex = std::unordered_map<std::string_view, std::pair<int, const std::string*>>;

FieldIndex indexFields(const FormFields& form) {
  FieldIndex index;
  index.reserve(form.size());
  for (const auto& [key, value] : form) {
    auto& entry = index[key];
    entry = {entry.first + 1, &value};
  }
  return index;
}

std::pair<int, const std::string*> lookup(const FieldIndex& index, std::string_view name) {
  const auto it = index.find(name);
  return it == index.end() ? std::pair<int, const std::string*>{0, nullptr} : it->second;
}

std::optional<std::int32_t> parseCounter(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::string stripTrailingSlash(QString url) {
  while (url.endsWith(QLatin1Char('/'))) url.chop(1);
  return url.toStdString();
}

}  // namespace

bool sameToken(std::string_view given, const QString& expected) {
  const QByteArray a = QCryptographicHash::hash(
      QByteArrayView(given.data(), static_cast<qsizetype>(given.size())), QCryptographicHash::Sha256);
  const QByteArray b = QCryptographicHash::hash(expected.toUtf8(), QCryptographicHash::Sha256);
  unsigned char diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

Endpoints::Endpoints(ServiceConfig config, Store& store)
    : config_(std::move(config)), store_(store) {}

std::variant<Endpoints::Fields, Reply> Endpoints::acceptForm(
    const QByteArray& body, const QString& token, const std::vector<std::string>& required) const {
  std::string why;
  const auto form = decodeForm(std::string_view(body.constData(), body.size()), &why);
  if (!form) return refuse(400, QStringLiteral("malformed form: ") + QString::fromStdString(why));
  const FieldIndex index = indexFields(*form);
  const auto [tokens, given] = lookup(index, kTokenField);
  if (tokens != 1 || !sameToken(*given, token))
    return refuse(403, QStringLiteral("missing or wrong token"));
  Fields fields;
  for (const std::string& name : required) {
    const auto [n, value] = lookup(index, name);
    if (n != 1)
      return refuse(400, QStringLiteral("field %1 %2").arg(QString::fromStdString(name),
                                                            n == 0 ? QStringLiteral("missing")
                                                                   : QStringLiteral("repeated")));
    fields[name] = *value;
  }
  return fields;
}

Reply Endpoints::accountAnswer(const std::string& email, const std::string& matricula) const {
  const Reply refusal{200, kText, kRefusal};
  // The partner platform's addresses are login + "@" + its mail domain.
  const auto at = email.rfind('@');
  if (at == std::string::npos ||
      QString::fromStdString(email.substr(at + 1)).compare(config_.mailDomain, Qt::CaseInsensitive) != 0)
    return refusal;
  const auto account = store_.findAccount(email.substr(0, at));
  if (!account) return refusal;
  const bool numberGiven = !matricula.empty() && matricula != "NULL";
  if (numberGiven && !account->matricula.empty() && account->matricula != matricula) return refusal;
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

Reply Endpoints::checkNovus(const QByteArray& body) const {
  const auto form = acceptForm(body, config_.emailCheckToken, {"Email"});
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  return accountAnswer(std::get<Fields>(form).at("Email"), {});
}

Reply Endpoints::checkUserNew(const QByteArray& body) const {
  const auto form = acceptForm(body, config_.accountToken, {"Matricula", "Email"});
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  const Fields& f = std::get<Fields>(form);
  return accountAnswer(f.at("Email"), f.at("Matricula"));
}

std::variant<Progress, Reply> Endpoints::readUpload(const QByteArray& body) const {
  std::vector<std::string> required = {"app_id", "Matricula", "Email"};
  for (const Counter& c : counters()) required.push_back(c.field);
  const auto form = acceptForm(body, config_.accountToken, required);
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  const Fields& f = std::get<Fields>(form);
  Progress p;
  p.appId = f.at("app_id");
  p.matricula = f.at("Matricula");
  p.email = f.at("Email");
  p.uploadedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
  p.values.reserve(counters().size());
  for (const Counter& c : counters()) {
    const auto value = parseCounter(f.at(c.field));
    if (!value)
      return refuse(400, QStringLiteral("%1 is not a 32-bit integer").arg(QString::fromStdString(c.field)));
    p.values.push_back(*value);
  }
  return p;
}

Reply Endpoints::saved() { return {200, kJson, kSaved}; }

Reply Endpoints::loadUser(const QByteArray& body) const {
  const auto form = acceptForm(body, config_.accountToken, {"app_id", "matricula", "email"});
  if (const auto* refused = std::get_if<Reply>(&form)) return *refused;
  const Fields& f = std::get<Fields>(form);
  const auto p = store_.findProgress(f.at("matricula"), f.at("email"));
  if (!p) return {200, kJson, kNoProgress};
  // Written out directly: it is the busiest answer. Keys are fixed and the
  // numbers need no escaping; the texts go through the JSON writer.
  std::string out = "[{\"id\":\"" + std::to_string(p->id) + '"';
  for (const auto& [key, value] : {std::pair{"data", &p->uploadedAt}, std::pair{"app_id", &p->appId},
                                   std::pair{"cod_aluno", &p->matricula}, std::pair{"email", &p->email}})
    out += std::string(",\"") + key + "\":" + ordered_json(*value).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  for (std::size_t i = 0; i < counters().size(); ++i)
    out += ",\"" + counters()[i].key + "\":\"" + std::to_string(p->values[i]) + '"';
  out += "}]";
  return {200, kJson, QByteArray::fromStdString(out)};
}

Reply Endpoints::links() const {
  const std::string base =
      stripTrailingSlash(config_.linksBaseUrl.isEmpty() ? ownBaseUrl_ : config_.linksBaseUrl);
  ordered_json object = ordered_json::object();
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
    body += QByteArray::fromStdString(row);
  }
  body += ']';
  return {200, kJson, body};
}

Reply Endpoints::activityPage(const QString& name) const {
  static const QRegularExpression valid(QStringLiteral("^[a-z0-9-]{1,64}$"));
  if (!valid.match(name).hasMatch()) return {404, kText, "Not Found"};
  const QByteArray page = "<!doctype html>\n<html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
                          "<title>" + name.toUtf8() + "</title></head>\n<body><h1>" +
                          name.toUtf8() +
                          "</h1><p>Atividade de pr\xC3\xA1tica.</p></body></html>\n";
  return {200, "text/html; charset=utf-8", page};
}

}  // namespace facets::service
