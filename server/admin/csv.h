#pragma once
// CSV as spreadsheets write it (RFC 4180): fields in double quotes may hold
// the separator, quotes (doubled) and line breaks. The separator is ',' or
// ';' (spreadsheets set to Portuguese write ';'), whichever the first line
// uses; a UTF-8 byte order mark is skipped.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace facets::service::admin {

struct CsvRecord {
  int line = 0;  // where it starts, from 1
  QStringList fields;
};

// Throws AdminError on a quote left open or text that is not UTF-8.
std::vector<CsvRecord> readCsv(const QByteArray& bytes);

// One line of fields separated by ',', each quoted when it needs it. A text
// a spreadsheet would take for a formula (=, +, -, @ first) gets a ' before it.
QString csvLine(const QStringList& fields);

}  // namespace facets::service::admin
