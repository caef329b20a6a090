#pragma once
// What an upload changed, kept by day beside the latest row: the time the
// app booked since the previous upload, and the counts a teacher follows
// (lesson stamps, vocabulary cards opened, AR screens visited).
//
// Time booked: the AR screens and vocabulary cards add each visit's
// seconds to their counters, so an upload books each counter's growth (a
// counter that went down started again, on another device or after a
// reset, and books its whole value). A lesson part's counter holds the time
// of its last winning attempt: a changed value books that attempt. Time in
// a part left without winning is never counted by the app.
#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <string>
#include <vector>

namespace facets::service {

inline constexpr int kLessonParts = 4;
inline constexpr int kArScreens = 2;
inline constexpr int kCards = 28;

// The time an upload of `values` books when the student has no earlier row.
std::int64_t firstUploadSeconds(const std::vector<std::int32_t>& values);

// SQL over a progress row's counter columns, each column prefixed by
// `row` (e.g. "p."). Every value is a column: nothing is bound.
QString bookedSecondsSql(const QString& before, const QString& after);  // 64-bit
QString firstUploadSecondsSql(const QString& row);
QString stampsSql(const QString& row);
QString cardsSql(const QString& row);
QString screensSql(const QString& row);

// The same counts from a row's values (in counter order).
int stampsOf(const std::vector<std::int32_t>& values);
int cardsOf(const std::vector<std::int32_t>& values);
int screensOf(const std::vector<std::int32_t>& values);

// The zone named `name` (IANA); empty or unknown: the server's.
QTimeZone schoolZone(const QString& name);
// The day of an upload time (ISO 8601) in `zone`, as "yyyy-MM-dd"; text
// that is not such a time gives its first ten characters.
std::string dayIn(const std::string& uploadedAt, const QTimeZone& zone);
// The Monday of the week of `day` ("yyyy-MM-dd"), and `days` later or earlier.
QString mondayOf(const QString& day);
QString addDays(const QString& day, int days);

}  // namespace facets::service
