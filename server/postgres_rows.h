#pragma once
// The uploads' writer on the PostgreSQL connection's own libpq handle: a
// batch's statements go out together in pipeline mode and are answered
// together, so a batch costs a few round trips to the server instead of two
// per row.
#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "sql_store.h"

namespace facets::service {

// `upsert` and `history` as SqlDialect::rowWriter takes them, with `?` marks.
std::unique_ptr<RowWriter> postgresRowWriter(QSqlDatabase& db, const QString& upsert, const QString& history);

// `sql` with its `?` marks (outside quotes) numbered $1, $2, ... as libpq
// takes them.
QString numberedParameters(const QString& sql);

}  // namespace facets::service
