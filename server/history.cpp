/*
 * Derives study time and lesson counts from the progress counters, whose kind is told by their
 * column name. Stamps, cards, screens and first-upload seconds exist both as an SQL expression
 * over a row and as a C++ function over values in the order of counters(); a change to one form
 * must be made in the other too. The remaining functions turn upload times into school days and
 * weeks.
 */
#include "history.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <algorithm>

#include "progress_fields.h"

namespace facets::service {
namespace {

enum class Kind { Other, Stamps, LessonTime, ArTime, CardTime };

// A counter with a new name prefix falls under Other and is left out of the sums and counts until
// it is added here.
Kind kindOf(const std::string& column) {
  if (column == "ww_feitas") return Kind::Stamps;
  if (column.starts_with("ww_tempo_")) return Kind::LessonTime;
  if (column.starts_with("ar_tempo_")) return Kind::ArTime;
  if (column.starts_with("mv_tempo_")) return Kind::CardTime;
  return Kind::Other;
}

// The row is a prefix that brings its own dot: "n." gives "n.ww_feitas".
QString column(const QString& row, const Counter& c) { return row + QString::fromStdString(c.column); }

// The number of `kind` counters above zero.
QString countSql(const QString& row, Kind kind) {
  QStringList terms;
  for (const Counter& c : counters())
    if (kindOf(c.column) == kind) terms << QStringLiteral("CASE WHEN %1 > 0 THEN 1 ELSE 0 END").arg(column(row, c));
  return QLatin1Char('(') + terms.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

int countOf(const std::vector<std::int32_t>& values, Kind kind) {
  int n = 0;
  for (std::size_t i = 0; i < counters().size() && i < values.size(); ++i)
    n += kindOf(counters()[i].column) == kind && values[i] > 0 ? 1 : 0;
  return n;
}

}  // namespace

std::int64_t firstUploadSeconds(const std::vector<std::int32_t>& values) {
  // 64 bits wide, since a sum of several 32-bit counters may not fit in 32.
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < counters().size() && i < values.size(); ++i) {
    const Kind kind = kindOf(counters()[i].column);
    if ((kind == Kind::LessonTime || kind == Kind::ArTime || kind == Kind::CardTime) && values[i] > 0)
      sum += values[i];
  }
  return sum;
}

// Gives the seconds one upload adds over the row before it. A lesson time counts in full whenever
// it changed: 40 to 30 books 30, and 30 to 30 books 0. The other times are running totals: 100 to
// 130 books 30, while a drop from 100 to 20 is taken as a restart and books 20.
QString bookedSecondsSql(const QString& before, const QString& after) {
  QStringList terms;
  for (const Counter& c : counters()) {
    const QString b = QStringLiteral("CAST(%1 AS BIGINT)").arg(column(before, c));
    const QString a = QStringLiteral("CAST(%1 AS BIGINT)").arg(column(after, c));
    switch (kindOf(c.column)) {
      case Kind::LessonTime:
        terms << QStringLiteral("CASE WHEN %1 <> %2 AND %1 > 0 THEN %1 ELSE 0 END").arg(a, b);
        break;
      case Kind::ArTime:
      case Kind::CardTime:
        terms << QStringLiteral("CASE WHEN %1 >= %2 THEN %1 - %2 WHEN %1 > 0 THEN %1 ELSE 0 END").arg(a, b);
        break;
      default: break;
    }
  }
  return QLatin1Char('(') + terms.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

// Gives the same result as bookedSecondsSql against an earlier row of zeros, for when there is no
// earlier row.
QString firstUploadSecondsSql(const QString& row) {
  QStringList terms;
  for (const Counter& c : counters()) {
    const Kind kind = kindOf(c.column);
    if (kind == Kind::LessonTime || kind == Kind::ArTime || kind == Kind::CardTime)
      terms << QStringLiteral("CASE WHEN %1 > 0 THEN CAST(%1 AS BIGINT) ELSE 0 END").arg(column(row, c));
  }
  return QLatin1Char('(') + terms.join(QStringLiteral(" + ")) + QLatin1Char(')');
}

QString stampsSql(const QString& row) {
  const QString done = row + QStringLiteral("ww_feitas");
  return QStringLiteral("(CASE WHEN %1 > %2 THEN %2 WHEN %1 < 0 THEN 0 ELSE %1 END)").arg(done).arg(kLessonParts);
}
QString cardsSql(const QString& row) { return countSql(row, Kind::CardTime); }
QString screensSql(const QString& row) { return countSql(row, Kind::ArTime); }

// The clamp matches the CASE in stampsSql. Without a stamps value the result is 0.
int stampsOf(const std::vector<std::int32_t>& values) {
  for (std::size_t i = 0; i < counters().size() && i < values.size(); ++i)
    if (kindOf(counters()[i].column) == Kind::Stamps) return std::clamp(values[i], 0, kLessonParts);
  return 0;
}
int cardsOf(const std::vector<std::int32_t>& values) { return countOf(values, Kind::CardTime); }
int screensOf(const std::vector<std::int32_t>& values) { return countOf(values, Kind::ArTime); }

// An empty or unknown name falls back to the time zone of the machine.
QTimeZone schoolZone(const QString& name) {
  const QTimeZone zone(name.toUtf8());
  return !name.isEmpty() && zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

// "2024-03-02T01:00:00Z" in a zone three hours behind UTC is still 2024-03-01. A text that cannot
// be parsed gives its first ten characters.
std::string dayIn(const std::string& uploadedAt, const QTimeZone& zone) {
  const QDateTime when = QDateTime::fromString(QString::fromStdString(uploadedAt), Qt::ISODate);
  if (!when.isValid() || !zone.isValid()) return uploadedAt.substr(0, 10);
  return when.toTimeZone(zone).date().toString(Qt::ISODate).toStdString();
}

QString mondayOf(const QString& day) {
  const QDate date = QDate::fromString(day, Qt::ISODate);
  // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a Sunday moves back 6 days and a Monday
  // stays.
  return date.addDays(1 - date.dayOfWeek()).toString(Qt::ISODate);
}

// A text that is no ISO date gives an empty string, here and in mondayOf.
QString addDays(const QString& day, int days) {
  return QDate::fromString(day, Qt::ISODate).addDays(days).toString(Qt::ISODate);
}

}  // namespace facets::service
