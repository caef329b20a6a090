#pragma once
// The report's pages: the login form, one student's page and the frame the
// pages share. Every stored value is escaped on the way in.
#include <QByteArray>
#include <QString>
#include <QTimeZone>
#include <optional>
#include <string>
#include <vector>

#include "store.h"

namespace facets::service::html {

QByteArray loginPage(const QString& message = {});
// The top of a page: `heading` and `subtitle` are markup, `reader` text
// (who is signed in), `back` markup (a link, or empty).
QString header(const QString& heading, const QString& subtitle, const QString& reader, const QString& back);

struct StudentView {
  Progress row;
  std::optional<Enrolment> enrolment;
  std::vector<HistoryDay> history;  // oldest first
  QString firstWeek;  // Monday of the chart's first week, "yyyy-MM-dd"
  QString thisWeek;   // Monday of this week
  QTimeZone zone;
  QString reader;
};

// `cardTitles[i]` names the vocabulary card whose time is the i-th card
// counter; missing or empty titles are given as "Cartão N".
QByteArray studentPage(const StudentView& view, const std::vector<std::string>& cardTitles);
QByteArray notFoundPage();

}  // namespace facets::service::html
