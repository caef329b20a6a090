/*
 * Keeps accounts, progress, links, directory rows and report sessions in an SQL database, with one
 * connection for each thread that asks. Reads run on the caller's thread; uploads are handed to a
 * writer that commits them in batches, and another thread deletes old history and runs the
 * dialect's upkeep. A failed statement marks its connection broken and throws StoreError, and
 * connection() opens a broken one anew. The constructor migrates the schema before it starts the
 * writer and the upkeep, and the destructor stops both before it closes the connections that
 * remain. What differs between databases comes from the SqlDialect.
 */
#include "sql_store.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <charconv>
#include <tuple>
#include <utility>

#include "history.h"
#include "progress_fields.h"

namespace facets::service {
namespace {

// Statements kept prepared on each connection.
enum Statement : int {
  // These numbers are the keys of a connection's prepared statements; each needs its SQL in
  // sqlFor().
  kFindAccount,
  kFindByKey,
  kFindById,
  kUpsert,
  kSessionFind,
  kSessionAdd,
  kSessionPurge,
  kSessionEnd,
  kHistory,
  kUpsertWithHistory,
  kUpsertReturningHistory,
  kHistoryValues,
};

// After the upsert, from its row in `from`: the day's entry starts from the
// time booked before its first upload and follows the day's last one. Its
// first value is the day.
QString historyInsert(const QString& from) {
  // Say an upload adds 60 seconds and brings the total to 500: the new entry gets spent_before 440
  // and spent 500. A second upload that day adds 40: spent becomes 540, while spent_before is left
  // out of the update and stays 440, so the day's time is their difference, 100.
  return QStringLiteral(
             "INSERT INTO progress_history (progress_id, day, spent_before, spent, stamps, cards, "
             "screens) SELECT id, ?, seconds_spent - last_added, seconds_spent, %1, %2, %3 FROM %4 "
             "ON CONFLICT (progress_id, day) DO UPDATE SET "
             "spent = excluded.spent, stamps = excluded.stamps, cards = excluded.cards, "
             "screens = excluded.screens")
      .arg(stampsSql({}), cardsSql({}), screensSql({}), from);
}

// The day's history entry from values: the day, then progress id, time
// booked before the upload, time booked, stamps, cards and screens.
QString historyValuesInsert() {
  // Values 2 to 7 come in the column order that kUpsertReturningHistory returns, so that row can
  // be passed on as it is. The parameters are numbered because the day is value 1 but the second
  // column.
  return QStringLiteral(
      "INSERT INTO progress_history (progress_id, day, spent_before, spent, stamps, cards, screens) "
      "VALUES (?2, ?1, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (progress_id, day) DO UPDATE SET "
      "spent = excluded.spent, stamps = excluded.stamps, cards = excluded.cards, "
      "screens = excluded.screens");
}

// The first schema step of the report's history and teachers.
constexpr int kReportSchemaStep = 3;

QVariant text(const std::string& s) { return QString::fromStdString(s); }
std::string text(const QVariant& v) { return v.toString().toStdString(); }
QString latin(const char* s) { return QString::fromLatin1(s); }

// Puts each counter's column in place of every %1: "%1 = excluded.%1" gives "ww_feitas =
// excluded.ww_feitas" and so on. The order is that of counters(), which the bound values and
// parseCounters() must share.
QString counterColumns(const QString& eachFormat) {
  QStringList parts;
  for (const Counter& c : counters()) parts << eachFormat.arg(QString::fromStdString(c.column));
  return parts.join(QStringLiteral(", "));
}

// Three give "?, ?, ?".
QString placeholders(std::size_t n) {
  QStringList marks;
  for (std::size_t i = 0; i < n; ++i) marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

// The counters come as one text column, the values joined by ',': the
// driver describes every column of a result at each execution, and 40
// columns cost more than the lookup itself.
QString selectProgress(const SqlDialect& dialect) {
  // One mark for each counter: with %d as the mark, two counters holding 3 and 7 come back as
  // "3,7".
  QStringList marks;
  for (std::size_t i = 0; i < counters().size(); ++i) marks << dialect.formatInteger;
  return QStringLiteral("SELECT id, uploaded_at, app_id, matricula, email, format('") +
         marks.join(QLatin1Char(',')) + QStringLiteral("', ") + counterColumns(QStringLiteral("%1")) +
         QStringLiteral(") FROM progress");
}

// A row of selectProgress().
Progress readProgress(const QSqlQuery& query) {
  // A named variable, because the view given to parseCounters() points into its bytes. The column
  // numbers here follow the SELECT list of selectProgress().
  const QByteArray packed = query.value(5).toString().toLatin1();
  return {query.value(0).toLongLong(), text(query.value(1)), text(query.value(2)),
          text(query.value(3)), text(query.value(4)),
          parseCounters(std::string_view(packed.constData(), static_cast<std::size_t>(packed.size()))), {}};
}

// The sum of the counter columns that start with `prefix`, as a 64-bit sum.
QString timeSum(const std::string& prefix) {
  QStringList columns;
  for (const Counter& c : counters()) {
    if (!c.column.starts_with(prefix)) continue;
    const QString column = QString::fromStdString(c.column);
    // Casting the first column is enough: the sum is worked out from the left, so each addition
    // already has a 64-bit side. Without it, a sum of 32-bit columns could overflow in the
    // database.
    columns << (columns.isEmpty() ? QStringLiteral("CAST(%1 AS BIGINT)").arg(column) : column);
  }
  return QLatin1Char('(') + columns.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

// A batch in the order of its keys: every process writes its rows in that
// order, so two batches that touch the same rows take their locks in the
// same order and cannot deadlock. Uploads of one student keep their order,
// so the last one wins.
std::vector<Progress> inKeyOrder(const std::vector<Progress>& batch) {
  std::vector<Progress> sorted = batch;
  // The sort must be stable: of two uploads with the same matricula and email, the later one has
  // to be written later.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Progress& a, const Progress& b) {
    return std::tie(a.matricula, a.email) < std::tie(b.matricula, b.email);
  });
  return sorted;
}

QString newConnectionName() {
  // Qt keeps connection names for the whole process, so the counter is shared by all stores.
  // Relaxed order is enough, as the names only have to differ.
  static QAtomicInt next;
  return QStringLiteral("facets-service-%1").arg(next.fetchAndAddRelaxed(1));
}

}  // namespace

// Accepts exactly one number for each counter, joined by single commas. With two counters "3,7"
// gives 3 and 7, while "3", "3,,7" and "3,7," throw, so a row that does not match the counters is
// never read with shifted values.
std::vector<std::int32_t> parseCounters(std::string_view packed) {
  std::vector<std::int32_t> values;
  values.reserve(counters().size());
  const char* at = packed.data();
  const char* const end = at + packed.size();
  for (std::size_t i = 0; i < counters().size(); ++i) {
    std::int32_t value = 0;
    const auto [next, ec] = std::from_chars(at, end, value);
    const bool last = i + 1 == counters().size();
    // from_chars also fails on a number outside 32 bits. The last number must end the text; each
    // one before it must be followed by a comma, which the step below skips.
    if (ec != std::errc() || (last ? next != end : next == end || *next != ','))
      throw StoreError("progress row: unreadable counters");
    values.push_back(value);
    at = last ? next : next + 1;
  }
  return values;
}

// The threads end first, as they use the connections that are closed below.
SqlStore::~SqlStore() {
  stopWriting();
  releaseThread();
  // Connections of threads that never released theirs.
  std::lock_guard lock(mutex_);
  for (auto& [thread, c] : connections_) {
    // Statements and the handle must go before removeDatabase(), because Qt expects nothing to use
    // a connection when it is removed.
    c->clearStatements();
    c->db = QSqlDatabase();
    QSqlDatabase::removeDatabase(c->name);
  }
}

SqlStore::SqlStore(SqlDialect dialect) : dialect_(std::move(dialect)) {
  // Runs on the constructing thread and leaves that thread with a connection until it calls
  // releaseThread().
  migrate();
  // Each batch is sorted before it is written. The writer is also given the calls that open and
  // release a connection, since a connection belongs to the thread that uses it.
  writer_ = std::make_unique<GroupCommit>([this](const std::vector<Progress>& rows) { writeBatch(inKeyOrder(rows)); },
                                          [this] { releaseThread(); }, 512, [this] { connectThread(); });
  // Started last, when the tables exist and the members that keepUp() uses are built.
  upkeep_ = std::thread([this] { keepUp(); });
}

// Waits for a day to expire, the next upkeep or the stop. The database work is done without the
// lock, so expireHistoryFor() never waits for a long delete.
void SqlStore::keepUp() {
  // Without a periodic task the thread wakes only when asked to.
  const auto every = dialect_.upkeepEvery > std::chrono::milliseconds(0) ? dialect_.upkeepEvery
                                                                         : std::chrono::milliseconds(std::chrono::hours(1));
  std::unique_lock lock(upkeepMutex_);
  while (!stopping_) {
    // The condition is tested before waiting too, so a day left while the thread was busy is seen
    // even though its notification is gone. A timeout goes on with an empty day and runs only the
    // upkeep.
    upkeepWake_.wait_for(lock, every, [this] { return stopping_ || !expireFor_.empty(); });
    if (stopping_) break;
    // Taken and cleared under the lock, so a day set during the delete below is kept for the next
    // round.
    const std::string day = std::exchange(expireFor_, {});
    lock.unlock();
    if (!day.empty()) {
      try {
        dropOldHistory(connection(), day);
      } catch (const StoreError&) {
        // Tried again next time, unless a newer day came meanwhile.
        std::lock_guard retry(upkeepMutex_);
        if (expireFor_.empty()) expireFor_ = day;
      }
    }
    if (!dialect_.upkeep.isEmpty()) {
      try {
        exec(connection(), dialect_.upkeep, "upkeep");
      } catch (const StoreError&) {
        // Tried again next time.
      }
    }
    lock.lock();
  }
  lock.unlock();
  // Must be called here, on this thread: releaseThread() finds the connection by the id of its
  // caller.
  releaseThread();
}

void SqlStore::expireHistoryFor(const std::string& day) {
  // writeBatch() calls this after each batch, so a repeated day has to end cheaply. Only a text of
  // ten characters, the length of YYYY-MM-DD, is taken for a day.
  if (day == historyKeptFrom_ || day.size() != 10) return;
  historyKeptFrom_ = day;
  {
    std::lock_guard lock(upkeepMutex_);
    // Replaces a day not yet handled, so at most one is waiting.
    expireFor_ = day;
  }
  upkeepWake_.notify_one();
}

// Serves both the first opening and the reopening of a broken connection.
void SqlStore::openConnection(Connection& c) const {
  // Statements belong to the connection they were prepared on, so they are dropped before it is
  // closed.
  c.clearStatements();
  if (c.db.isValid()) c.db.close();
  // True only the first time; a reopened connection keeps its driver and settings.
  if (!c.db.isValid()) {
    c.db = QSqlDatabase::addDatabase(dialect_.driver, c.name);
    dialect_.configure(c.db);
  }
  if (!c.db.open()) {
    const QString error = c.db.lastError().text();
    c.broken = true;
    throw StoreError((QStringLiteral("open ") + dialect_.description + QStringLiteral(": ") + error).toStdString());
  }
  // Cleared before the setup statements, because exec() sets it again if one fails. A connection
  // that is only half set up is thus reopened at the next use.
  c.broken = false;
  for (const QString& sql : dialect_.connectionSetup) exec(c, sql, "set up the connection");
}

// Gives the calling thread its own connection, made at first use; the reference must not be passed
// to another thread or kept past releaseThread().
SqlStore::Connection& SqlStore::connection() const {
  Connection* c = nullptr;
  {
    std::lock_guard lock(mutex_);
    // The lock covers only the map. The Connection sits behind a pointer, so its address stays
    // valid while other threads add and remove theirs.
    auto& slot = connections_[std::this_thread::get_id()];
    if (!slot) {
      slot = std::make_unique<Connection>();
      slot->name = newConnectionName();
    }
    c = slot.get();
  }
  // Opened outside the lock, so a slow or unreachable database does not hold up threads whose
  // connection works.
  if (c->broken) openConnection(*c);
  return *c;
}

// Does nothing for a thread without a connection. A later connection() on the same thread simply
// makes a new one.
void SqlStore::releaseThread() {
  std::unique_ptr<Connection> c;
  {
    std::lock_guard lock(mutex_);
    const auto it = connections_.find(std::this_thread::get_id());
    if (it == connections_.end()) return;
    // Moved out under the lock and closed after it, so closing does not block the other threads.
    c = std::move(it->second);
    connections_.erase(it);
  }
  // Statements first, then the connection, then the last handle: the name can be removed only when
  // nothing uses it.
  c->clearStatements();
  c->db.close();
  c->db = QSqlDatabase();
  QSqlDatabase::removeDatabase(c->name);
}

// May run twice, as when the service calls it before the destructor does; joinable() keeps the
// thread from being joined again. The writer goes first, because its last batch may still leave a
// day for the upkeep thread.
void SqlStore::stopWriting() {
  if (writer_) writer_->stop();
  {
    std::lock_guard lock(upkeepMutex_);
    // Set under the mutex, so it cannot fall between keepUp()'s test of the condition and its
    // wait, where the notification would be lost.
    stopping_ = true;
  }
  upkeepWake_.notify_one();
  if (upkeep_.joinable()) upkeep_.join();
}

QSqlQuery SqlStore::query(Connection& c, const QString& sql) const {
  QSqlQuery q(c.db);
  // The rows are read once from first to last, so the driver need not keep them for going back. It
  // has to be set before the query runs.
  q.setForwardOnly(true);
  if (!q.prepare(sql)) {
    c.broken = true;
    throw StoreError("prepare: " + q.lastError().text().toStdString());
  }
  return q;
}

// Prepares a statement at its first use on this connection and keeps it. The caller shares the one
// query object, so it binds every value anew and calls finish() after reading.
QSqlQuery& SqlStore::prepared(Connection& c, int statement) const {
  auto& slot = c.prepared[statement];
  // query() throws before the slot is filled, so a failed preparation is not kept.
  if (!slot) slot = std::make_unique<QSqlQuery>(query(c, sqlFor(statement)));
  return *slot;
}

void SqlStore::run(Connection& c, QSqlQuery& q, const char* what) const {
  if (q.exec()) return;
  const QString error = q.lastError().text();
  // A failure may be a lost connection: the next use opens a new one.
  c.broken = true;
  throw StoreError(std::string(what) + ": " + error.toStdString());
}

// For SQL without values, such as setup, schema and upkeep statements; it is run directly and not
// kept.
void SqlStore::exec(Connection& c, const QString& sql, const char* what) const {
  QSqlQuery q(c.db);
  if (q.exec(sql)) return;
  c.broken = true;
  throw StoreError(std::string(what) + ": " + q.lastError().text().toStdString());
}

QString SqlStore::sqlFor(int statement) const {
  switch (statement) {
    case kFindAccount:
      // Both the column and the value are wrapped, so "Ana" finds "ana".
      return QStringLiteral(
                 "SELECT login, matricula, name, full_name, course_name, active FROM accounts "
                 "WHERE %1 = %2")
          .arg(dialect_.caseless(QStringLiteral("login")), dialect_.caseless(QStringLiteral("?")));
    case kFindByKey: return selectProgress(dialect_) + QStringLiteral(" WHERE matricula = ? AND email = ?");
    case kFindById: return selectProgress(dialect_) + QStringLiteral(" WHERE id = ?");
    case kUpsert:
      // The values are bound as matricula, email, app_id, uploaded_at, the counters, then
      // seconds_spent and last_added; the last two count only for a new row. On a conflict the
      // time to book is worked out from the stored counters and the uploaded ones. This works
      // although the same statement overwrites the counters, since every right-hand side sees the
      // old row: 500 stored and 60 booked give seconds_spent 560 and last_added 60.
      return QStringLiteral("INSERT INTO progress (matricula, email, app_id, uploaded_at, ") +
             counterColumns(QStringLiteral("%1")) +
             QStringLiteral(", seconds_spent, last_added) VALUES (?, ?, ?, ?, ") +
             placeholders(counters().size() + 2) +
             QStringLiteral(
                 ") ON CONFLICT (matricula, email) DO UPDATE SET app_id = excluded.app_id, "
                 "uploaded_at = excluded.uploaded_at, ") +
             counterColumns(QStringLiteral("%1 = excluded.%1")) +
             QStringLiteral(", seconds_spent = progress.seconds_spent + %1, last_added = %1")
                 .arg(bookedSecondsSql(QStringLiteral("progress."), QStringLiteral("excluded.")));
    // The day is bound first, as its mark stands in the select list, then matricula and email.
    case kHistory: return historyInsert(QStringLiteral("progress WHERE matricula = ? AND email = ?"));
    case kUpsertWithHistory:
      // The history entry from the row the upsert returns: one statement,
      // no second lookup; its values are the upsert's, then the day.
      return QStringLiteral("WITH up AS (") + sqlFor(kUpsert) + QStringLiteral(" RETURNING *) ") +
             historyInsert(QStringLiteral("up"));
    case kUpsertReturningHistory:
      return sqlFor(kUpsert) + QStringLiteral(" RETURNING id, seconds_spent - last_added, seconds_spent, %1, %2, %3")
                                   .arg(stampsSql({}), cardsSql({}), screensSql({}));
    case kHistoryValues: return historyValuesInsert();
    case kSessionFind: return QStringLiteral("SELECT expires_at FROM report_sessions WHERE key = ?");
    case kSessionAdd: return QStringLiteral("INSERT INTO report_sessions (key, expires_at) VALUES (?, ?)");
    case kSessionPurge: return QStringLiteral("DELETE FROM report_sessions WHERE expires_at <= ?");
    case kSessionEnd: return QStringLiteral("DELETE FROM report_sessions WHERE key = ?");
  }
  throw StoreError("unknown statement");
}

// Schema steps; the schema version counts those applied.
QStringList SqlStore::migrationSteps(int step) const {
  // A database runs each step once, so a change to the schema needs a new step: editing an old one
  // does not reach databases already past it. An empty list means there are no more steps.
  const SqlDialect::Types& t = dialect_.types;
  if (step == 0) {
    // UNIQUE (matricula, email) is what the upsert's ON CONFLICT relies on. The position columns
    // number the rows as they are inserted, which gives links and directory their order when read.
    QStringList steps = {
        QStringLiteral("CREATE TABLE accounts (id %1, login %2, matricula %3 NOT NULL, name %3 NOT "
                       "NULL, full_name %3 NOT NULL, course_name %3 NOT NULL, active INTEGER NOT NULL)")
            .arg(t.id, t.login, t.text),
        QStringLiteral("CREATE TABLE progress (id %1, matricula %2 NOT NULL, email %2 NOT NULL, "
                       "app_id %2 NOT NULL, uploaded_at %2 NOT NULL, %3, UNIQUE (matricula, email))")
            .arg(t.id, t.text, counterColumns(QStringLiteral("%1 INTEGER NOT NULL"))),
        QStringLiteral("CREATE TABLE links (position %1, key %2 NOT NULL UNIQUE, template %2 NOT NULL)")
            .arg(t.id, t.text),
        QStringLiteral("CREATE TABLE directory (position %1, row %2 NOT NULL)").arg(t.id, t.text),
    };
    return steps + t.extra;
  }
  if (step == 1) {
    // The report's sessions, shared by every process on the database.
    return {QStringLiteral("CREATE TABLE report_sessions (key %1 PRIMARY KEY, expires_at BIGINT NOT NULL)")
                .arg(t.text)};
  }
  if (step == 2) {
    // The branch a student is enrolled at, as the school's list gives it.
    return {QStringLiteral("ALTER TABLE accounts ADD COLUMN branch %1 NOT NULL DEFAULT ''").arg(t.text)};
  }
  // The report's steps count from 0, so step 3 here is its first. Its list must be empty after the
  // last one, or migrate() would not end.
  if (step >= kReportSchemaStep) return reportSchemaSteps(step - kReportSchemaStep);
  return {};
}

void SqlStore::migrate() {
  Connection& c = connection();
  // Reading the version and applying the steps share one transaction, so a failed step leaves
  // neither half a schema nor a wrong version.
  inTransaction(c, true, [&] {
    QSqlQuery version(c.db);
    // The version is also the number of the next step: a database at 2 runs step 2, is set to 3,
    // and goes on until a step has no statements.
    for (int step = dialect_.schemaVersion(version);; ++step) {
      const QStringList statements = migrationSteps(step);
      if (statements.isEmpty()) break;
      for (const QString& sql : statements) exec(c, sql, "migrate");
      for (const QString& sql : dialect_.setSchemaVersion(step + 1)) exec(c, sql, "migrate");
    }
  });
}

bool SqlStore::hasRows(Connection& c, const char* table) const {
  // EXISTS can stop at the first row, so a large table costs no more than a small one. A table
  // name cannot be bound as a value; the callers pass fixed names.
  QSqlQuery q = query(c, QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1)").arg(latin(table)));
  run(c, q, "count");
  if (!q.next()) throw StoreError("count: no answer");
  return q.value(0).toBool();
}

// Opens the calling thread's connection early, so a database that allows too few shows it at the
// start and not in the middle of a request.
void SqlStore::connectThread() {
  try {
    connection();
  } catch (const StoreError& e) {
    throw StoreError(std::string("the database refused a connection of the service's own (one per worker "
                                 "thread and one for the writer): ") + e.what());
  }
}

bool SqlStore::answers() const {
  try {
    // A read of a table, so SQLite reaches its file.
    return withConnection([&](Connection& c) {
      // The result is ignored on purpose: an empty table is an answer too, and only an error means
      // the store is down.
      hasRows(c, "links");
      return true;
    });
  } catch (const StoreError&) {
    return false;
  }
}

bool SqlStore::hasAccounts() const {
  return withConnection([&](Connection& c) { return hasRows(c, "accounts"); });
}
bool SqlStore::hasDirectory() const {
  return withConnection([&](Connection& c) { return hasRows(c, "directory"); });
}
bool SqlStore::hasLinks() const {
  return withConnection([&](Connection& c) { return hasRows(c, "links"); });
}

// Tests the table again inside the transaction, because the caller's hasAccounts() and its like
// ran before it and another process may have filled the table since. A row that fails undoes the
// whole seed, so the next start finds the table empty and tries again.
template <typename Fn>
void SqlStore::seed(const char* table, Fn&& insertRows) {
  Connection& c = connection();
  inTransaction(c, true, [&] {
    if (!hasRows(c, table)) insertRows(c);
  });
}

void SqlStore::seedAccounts(const std::vector<Account>& accounts) {
  seed("accounts", [&](Connection& c) {
    // Prepared once and run for each account. The branch column is not named, so it takes its
    // default, an empty text.
    QSqlQuery q = query(c, QStringLiteral("INSERT INTO accounts (login, matricula, name, full_name, "
                                          "course_name, active) VALUES (?, ?, ?, ?, ?, ?)"));
    for (const Account& a : accounts) {
      q.bindValue(0, text(a.login));
      q.bindValue(1, text(a.matricula));
      q.bindValue(2, text(a.name));
      q.bindValue(3, text(a.fullName));
      q.bindValue(4, text(a.courseName));
      q.bindValue(5, a.active ? 1 : 0);
      run(c, q, "seed accounts");
    }
  });
}

void SqlStore::seedDirectory(const std::vector<std::string>& rowsJson) {
  seed("directory", [&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("INSERT INTO directory (row) VALUES (?)"));
    // Inserted in the order given, which position then records for directoryRows().
    for (const std::string& row : rowsJson) {
      q.bindValue(0, text(row));
      run(c, q, "seed directory");
    }
  });
}

void SqlStore::seedLinks(const Links& links) {
  seed("links", [&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("INSERT INTO links (key, template) VALUES (?, ?)"));
    for (const auto& [key, tmpl] : links) {
      q.bindValue(0, text(key));
      q.bindValue(1, text(tmpl));
      run(c, q, "seed links");
    }
  });
}

std::optional<Account> SqlStore::findAccount(const std::string& login) const {
  return withConnection([&](Connection& c) {
    QSqlQuery& q = prepared(c, kFindAccount);
    q.bindValue(0, text(login));
    run(c, q, "find account");
    std::optional<Account> found;
    if (q.next())
      found = Account{text(q.value(0)), text(q.value(1)), text(q.value(2)),
                      text(q.value(3)), text(q.value(4)), q.value(5).toBool()};
    // Ends the read, so the kept statement does not hold its result open until the next lookup on
    // this connection.
    q.finish();
    return found;
  });
}

void SqlStore::saveProgress(Progress progress, Saved saved) {
  // Only hands the row over; writeBatch() stores it later, together with others.
  writer_->submit(std::move(progress), std::move(saved));
}

// Writes the batch in one transaction, so a row that fails undoes the rows before it as well.
void SqlStore::writeBatch(const std::vector<Progress>& rows) {
  Connection& c = connection();
  inTransaction(c, false, [&] {
    if (dialect_.rowWriter) {
      // Chosen by what the upsert can give back: the whole row allows one combined statement,
      // returned values feed a second one, and otherwise the second looks the row up by its key.
      // The writer is made once and kept with the connection.
      if (!c.rowWriter)
        c.rowWriter = dialect_.upsertReturnsRow       ? dialect_.rowWriter(c.db, sqlFor(kUpsertWithHistory), {})
                      : dialect_.upsertReturnsHistory ? dialect_.rowWriter(c.db, sqlFor(kUpsertReturningHistory),
                                                                           sqlFor(kHistoryValues))
                                                      : dialect_.rowWriter(c.db, sqlFor(kUpsert), sqlFor(kHistory));
      try {
        c.rowWriter->write(rows);
      } catch (const StoreError&) {
        // A failure may be a lost connection: the next use opens a new one.
        c.broken = true;
        throw;
      }
      // Leaves only the lambda: the transaction is still finished and the expiry below still runs.
      return;
    }
    QSqlQuery& q = prepared(c, kUpsert);
    for (const Progress& p : rows) {
      q.bindValue(0, text(p.matricula));
      q.bindValue(1, text(p.email));
      q.bindValue(2, text(p.appId));
      q.bindValue(3, text(p.uploadedAt));
      // With 40 counters they take positions 4 to 43, and the booked time goes to 44 and 45.
      for (std::size_t i = 0; i < p.values.size(); ++i) q.bindValue(static_cast<int>(4 + i), p.values[i]);
      // Used only if the row is new; for an existing one the statement works out the time itself.
      const qlonglong booked = firstUploadSeconds(p.values);
      q.bindValue(static_cast<int>(4 + p.values.size()), booked);
      q.bindValue(static_cast<int>(5 + p.values.size()), booked);
      run(c, q, "save progress");
      // Must follow the upsert, because it copies its values from the row just written.
      QSqlQuery& history = prepared(c, kHistory);
      history.bindValue(0, text(historyDay(p)));
      history.bindValue(1, text(p.matricula));
      history.bindValue(2, text(p.email));
      run(c, history, "save history");
    }
  });
  // Reached only when the transaction did not throw. It merely leaves the day for the upkeep
  // thread, so the uploads do not wait for the delete.
  if (!rows.empty()) expireHistoryFor(historyDay(rows.back()));
}

// Both callers search by a unique key, so one next() is enough; without a row the result is empty.
std::optional<Progress> SqlStore::readOne(QSqlQuery& q) const {
  std::optional<Progress> found;
  if (q.next()) found = readProgress(q);
  q.finish();
  return found;
}

std::optional<Progress> SqlStore::findProgress(const std::string& matricula,
                                               const std::string& email) const {
  return withConnection([&](Connection& c) {
    // A dialect may bring its own reader for this lookup; it does not go through run(), so a
    // failure has to mark the connection broken here.
    if (dialect_.rowReader) {
      if (!c.rowReader) c.rowReader = dialect_.rowReader(c.db, sqlFor(kFindByKey));
      try {
        return c.rowReader->find(matricula, email);
      } catch (const StoreError&) {
        c.broken = true;
        throw;
      }
    }
    QSqlQuery& q = prepared(c, kFindByKey);
    q.bindValue(0, text(matricula));
    q.bindValue(1, text(email));
    run(c, q, "find progress");
    return readOne(q);
  });
}

std::optional<Progress> SqlStore::findProgress(std::int64_t id) const {
  return withConnection([&](Connection& c) {
    QSqlQuery& q = prepared(c, kFindById);
    q.bindValue(0, static_cast<qlonglong>(id));
    run(c, q, "find progress");
    return readOne(q);
  });
}

// Builds the ORDER BY from fixed terms. WwDone descending gives "ww_feitas DESC, ww_total DESC, id
// ASC": equal counts are ordered by the total, then by id.
std::vector<Progress> SqlStore::listProgress(ProgressOrder order, bool descending) const {
  QStringList terms;
  switch (order) {
    case ProgressOrder::Matricula: terms = {QStringLiteral("matricula")}; break;
    case ProgressOrder::Email: terms = {dialect_.caseless(QStringLiteral("email"))}; break;
    case ProgressOrder::UploadedAt: terms = {QStringLiteral("uploaded_at")}; break;
    case ProgressOrder::WwDone: terms = {QStringLiteral("ww_feitas"), QStringLiteral("ww_total")}; break;
    case ProgressOrder::WwTime: terms = {timeSum("ww_tempo_")}; break;
    case ProgressOrder::ArDone: terms = {QStringLiteral("ar_feitas"), QStringLiteral("ar_total")}; break;
    case ProgressOrder::ArTime: terms = {timeSum("ar_tempo_")}; break;
    case ProgressOrder::MvDone: terms = {QStringLiteral("mv_feitas"), QStringLiteral("mv_total")}; break;
    case ProgressOrder::MvTime: terms = {timeSum("mv_tempo_")}; break;
  }
  // Only fixed terms reach the statement: the order and direction are enums.
  QString sql = selectProgress(dialect_) + QStringLiteral(" ORDER BY ");
  // Each direction brings its own comma, which works because the id always follows.
  const QString dir = descending ? QStringLiteral(" DESC, ") : QStringLiteral(" ASC, ");
  for (const QString& term : terms) sql += term + dir;
  // Makes the order complete, so rows with equal terms do not change places between two calls.
  sql += QStringLiteral("id ASC");
  return withConnection([&](Connection& c) {
    // Prepared for this call only, as the text varies with order and direction.
    QSqlQuery q = query(c, sql);
    run(c, q, "list progress");
    std::vector<Progress> out;
    while (q.next()) out.push_back(readProgress(q));
    return out;
  });
}

Links SqlStore::links() const {
  return withConnection([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("SELECT key, template FROM links ORDER BY position"));
    run(c, q, "links");
    Links out;
    while (q.next()) out.emplace_back(text(q.value(0)), text(q.value(1)));
    return out;
  });
}

std::vector<std::string> SqlStore::directoryRows() const {
  return withConnection([&](Connection& c) {
    QSqlQuery q = query(c, QStringLiteral("SELECT row FROM directory ORDER BY position"));
    run(c, q, "directory");
    std::vector<std::string> out;
    while (q.next()) out.push_back(text(q.value(0)));
    return out;
  });
}

// Each new session first clears those that have expired, so the table needs no timer of its own to
// stay small.
void SqlStore::addSession(const std::string& key, std::int64_t expiresAt, std::int64_t now) {
  return withConnection([&](Connection& c) {
    inTransaction(c, false, [&] {
      QSqlQuery& purge = prepared(c, kSessionPurge);
      purge.bindValue(0, static_cast<qlonglong>(now));
      run(c, purge, "drop expired sessions");
      QSqlQuery& add = prepared(c, kSessionAdd);
      add.bindValue(0, text(key));
      add.bindValue(1, static_cast<qlonglong>(expiresAt));
      run(c, add, "add session");
    });
  });
}

bool SqlStore::sessionValid(const std::string& key, std::int64_t now) const {
  return withConnection([&](Connection& c) {
    QSqlQuery& q = prepared(c, kSessionFind);
    q.bindValue(0, text(key));
    run(c, q, "find session");
    // A session ending at 1000 is valid at 999 and no longer at 1000, which agrees with the <= of
    // the purge. The value is read only if a row was found, so an unknown key is simply not valid.
    const bool valid = q.next() && q.value(0).toLongLong() > now;
    q.finish();
    return valid;
  });
}

// An unknown key deletes nothing and is no error, so ending a session twice does no harm.
void SqlStore::endSession(const std::string& key) {
  return withConnection([&](Connection& c) {
    QSqlQuery& q = prepared(c, kSessionEnd);
    q.bindValue(0, text(key));
    run(c, q, "end session");
  });
}

}  // namespace facets::service
