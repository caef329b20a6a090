#pragma once
// The report's pages: the login form, the list of students and one
// student's times. Every stored value is escaped on the way in.
#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "store.h"

namespace facets::service::html {

struct ListSort {
  ProgressOrder order = ProgressOrder::Email;
  bool descending = false;
};

// The list order named by the "sort" and "dir" parameters. Only the names of
// the table's columns are known; any other gives the default order.
ListSort listSort(const QString& column, const QString& direction);

QByteArray loginPage(const QString& message = {});
QByteArray listPage(const std::vector<Progress>& rows, const ListSort& sort);
// `cardTitles[i]` names the vocabulary card whose time is the i-th card
// counter; missing or empty titles are given as "Cartão N".
QByteArray studentPage(const Progress& row, const std::vector<std::string>& cardTitles);
QByteArray notFoundPage();

}  // namespace facets::service::html
