#pragma once
// Building blocks of the report's pages: escaping, times and the page frame
// with its inline style sheet (system fonts, nothing fetched).
#include <QByteArray>
#include <QString>
#include <QTimeZone>
#include <cstdint>
#include <string>

namespace facets::service::html {

// Safe as element text and as a double- or single-quoted attribute value.
QString escape(const QString& text);
QString escape(const std::string& text);

QString minutesSeconds(std::int64_t seconds);     // "2:05", "-0:30", "61:40"
QString minutesAndSeconds(std::int64_t seconds);  // "2:05 (125 s)"
// A stored upload time (ISO 8601, UTC) as "dd/MM/yyyy HH:mm" in `zone`
// inside a <time> element; text that is not such a time is shown as it is.
QString uploadTime(const std::string& iso, const QTimeZone& zone);
// The same as plain text, for exports.
QString uploadTimeText(const std::string& iso, const QTimeZone& zone);
// Booked time as whole minutes: "0 min", "< 1 min", "12 min".
QString minutesText(std::int64_t seconds);
// A stored text, or "—" when it is empty or the app's "NULL" placeholder.
QString shown(const std::string& text);

// A whole document; `title` is text, `body` is markup.
QByteArray page(const QString& title, const QString& body);

}  // namespace facets::service::html
