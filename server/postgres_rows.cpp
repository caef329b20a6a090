#include "postgres_rows.h"

#include <libpq-fe.h>

#include <QSqlDriver>
#include <QVariant>
#include <algorithm>
#include <charconv>

#include "history.h"

namespace facets::service {
namespace {

constexpr char kUpsertName[] = "facets_upsert";
constexpr char kHistoryName[] = "facets_history";

// Rows sent before a sync point. What the server answers for them (a few
// dozen bytes a statement) fits the sockets' buffers, so neither side can
// block the other while the next rows are sent.
constexpr std::size_t kRowsPerSync = 128;

// A statement's text parameters, kept between rows so their buffers are reused.
class Parameters {
 public:
  void clear() { used_ = 0; }
  void add(const std::string& text) { next() = text; }
  void add(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    next().assign(digits, end);
  }
  // Valid until the next add().
  const char* const* values() {
    pointers_.resize(used_);
    for (std::size_t i = 0; i < used_; ++i) pointers_[i] = texts_[i].c_str();
    return pointers_.data();
  }
  int count() const { return static_cast<int>(used_); }

 private:
  std::string& next() {
    if (used_ == texts_.size()) texts_.emplace_back();
    return texts_[used_++];
  }
  std::vector<std::string> texts_;
  std::vector<const char*> pointers_;
  std::size_t used_ = 0;
};

class PostgresRowWriter final : public RowWriter {
 public:
  PostgresRowWriter(QSqlDatabase& db, const QString& upsert, const QString& history) {
    const QVariant handle = db.driver()->handle();
    // The type's name as Qt records it: the struct behind the typedef.
    if (qstrcmp(handle.typeName(), "PGconn*") == 0 || qstrcmp(handle.typeName(), "pg_conn*") == 0)
      conn_ = *static_cast<PGconn* const*>(handle.constData());
    if (!conn_) throw StoreError("save progress: no PostgreSQL handle");
    prepare(kUpsertName, upsert);
    if (!history.isEmpty()) prepare(kHistoryName, history);
    withHistory_ = history.isEmpty();
  }

  // Within the transaction the store began: every statement of the rows,
  // in their order, a sync point after each kRowsPerSync rows.
  void write(const std::vector<Progress>& rows) override {
    if (PQtransactionStatus(conn_) != PQTRANS_INTRANS) fail("save progress: no open transaction");
    if (PQenterPipelineMode(conn_) != 1) fail("save progress: pipeline");
    std::string error;
    for (std::size_t from = 0; from < rows.size() && error.empty(); from += kRowsPerSync) {
      const std::size_t to = std::min(rows.size(), from + kRowsPerSync);
      int sent = 0;
      for (std::size_t i = from; i < to; ++i) {
        Parameters& upsert = upsertParameters(rows[i]);
        if (withHistory_) upsert.add(historyDay(rows[i]));
        if (!send(kUpsertName, upsert) || (!withHistory_ && !send(kHistoryName, historyParameters(rows[i])))) {
          error = PQerrorMessage(conn_);
          break;
        }
        sent += withHistory_ ? 1 : 2;
      }
      if (PQpipelineSync(conn_) != 1) {
        fail("save progress: " + std::string(PQerrorMessage(conn_)));
      }
      const std::string answered = readUntilSync(sent);
      if (error.empty()) error = answered;
    }
    if (PQexitPipelineMode(conn_) != 1) fail("save progress: " + std::string(PQerrorMessage(conn_)));
    if (!error.empty()) fail("save progress: " + error);
  }

 private:
  void prepare(const char* name, const QString& sql) {
    const QByteArray text = numberedParameters(sql).toUtf8();
    PGresult* result = PQprepare(conn_, name, text.constData(), 0, nullptr);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string error = ok ? std::string() : PQresultErrorMessage(result);
    PQclear(result);
    if (!ok) fail(std::string("prepare: ") + error);
  }

  Parameters& upsertParameters(const Progress& p) {
    parameters_.clear();
    for (const std::string* text : {&p.matricula, &p.email, &p.appId, &p.uploadedAt}) parameters_.add(*text);
    for (const std::int32_t value : p.values) parameters_.add(value);
    const std::int64_t booked = firstUploadSeconds(p.values);
    parameters_.add(booked);
    parameters_.add(booked);
    return parameters_;
  }
  Parameters& historyParameters(const Progress& p) {
    parameters_.clear();
    parameters_.add(historyDay(p));
    parameters_.add(p.matricula);
    parameters_.add(p.email);
    return parameters_;
  }

  bool send(const char* statement, Parameters& parameters) {
    return PQsendQueryPrepared(conn_, statement, parameters.count(), parameters.values(), nullptr, nullptr, 0) == 1;
  }

  // The answers to `sent` statements and the sync point after them; the
  // first error, or empty.
  std::string readUntilSync(int sent) {
    std::string error;
    int ends = 0;
    for (;;) {
      PGresult* result = PQgetResult(conn_);
      if (!result) {
        // The end of one statement's answer; more than were sent: the
        // connection is gone.
        if (++ends > sent) fail("save progress: " + std::string(PQerrorMessage(conn_)));
        continue;
      }
      const ExecStatusType status = PQresultStatus(result);
      if (status == PGRES_PIPELINE_SYNC) {
        PQclear(result);
        return error;
      }
      if (status != PGRES_COMMAND_OK && error.empty())
        error = status == PGRES_PIPELINE_ABORTED ? "aborted" : PQresultErrorMessage(result);
      PQclear(result);
    }
  }

  [[noreturn]] static void fail(const std::string& what) { throw StoreError(what); }

  PGconn* conn_ = nullptr;
  bool withHistory_ = false;  // the upsert writes the history entry too
  Parameters parameters_;
};

}  // namespace

QString numberedParameters(const QString& sql) {
  QString out;
  out.reserve(sql.size() + 16);
  int next = 0;
  bool quoted = false;
  for (const QChar c : sql) {
    if (c == QLatin1Char('\'')) quoted = !quoted;
    if (c == QLatin1Char('?') && !quoted)
      out += QLatin1Char('$') + QString::number(++next);
    else
      out += c;
  }
  return out;
}

std::unique_ptr<RowWriter> postgresRowWriter(QSqlDatabase& db, const QString& upsert, const QString& history) {
  return std::make_unique<PostgresRowWriter>(db, upsert, history);
}

}  // namespace facets::service
