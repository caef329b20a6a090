// progress: the students' uploaded progress, for a spreadsheet.
#include <QFile>
#include <QSaveFile>

#include "admin.h"
#include "csv.h"
#include "progress_fields.h"

namespace facets::service::admin {
namespace {

void exportProgress(Context& ctx, const QStringList& args) {
  QStringList header = {QStringLiteral("matricula"), QStringLiteral("email"), QStringLiteral("uploaded_at")};
  // The counters follow the three fixed columns in the order of counters(). The values of a row
  // are written by position, so p.values must have the same order and length for the columns to
  // line up.
  for (const Counter& c : counters()) header << QString::fromStdString(c.column);
  QString text = csvLine(header) + u'\n';
  const std::vector<Progress> rows = ctx.store().listProgress(ProgressOrder::Email, false);
  for (const Progress& p : rows) {
    QStringList line = {QString::fromStdString(p.matricula), QString::fromStdString(p.email),
                        QString::fromStdString(p.uploadedAt)};
    for (const std::int32_t v : p.values) line << QString::number(v);
    text += csvLine(line) + u'\n';
  }
  // The text is complete by now, so the output and the file get the same content.
  if (args.isEmpty()) {
    ctx.out << text;
    return;
  }
  // QSaveFile writes to a temporary file and puts it in place on commit(), so a failure on the way
  // leaves an earlier export untouched.
  QSaveFile file(args[0]);
  // The steps run left to right and stop at the first that fails, so errorString() tells of that
  // one.
  if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
    throw AdminError(args[0] + QStringLiteral(": ") + file.errorString());
  ctx.out << QStringLiteral("%1 students' progress written to %2\n").arg(rows.size()).arg(args[0]);
}

}  // namespace

CommandGroup progressCommands() {
  return {QStringLiteral("progress"),
          QStringLiteral("the progress the app uploads"),
          {
              {QStringLiteral("export"), QStringLiteral("[FILE.csv]"),
               QStringLiteral("every student's row as CSV (to the file, or to the output): student number, e-mail, "
                              "upload time and the counters"),
               0, 1, exportProgress},
          }};
}

}  // namespace facets::service::admin
