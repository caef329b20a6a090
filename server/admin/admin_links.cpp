// links: the eight templates of the links document; @VAR@ stands for the
// student number or the e-mail, and a template that is a path gets
// links/base_url in front.
#include "admin.h"
#include "csv.h"
#include "link_keys.h"

namespace facets::service::admin {
namespace {

// Gives the key back only when it matches an entry of kLinkKeys exactly, case included. Both
// setLink and removeLink pass through here first, so a mistyped key ends the command before the
// store is touched.
QString knownKey(const QString& key) {
  for (const char* k : kLinkKeys)
    if (key == QLatin1String(k)) return key;
  QStringList keys;
  for (const char* k : kLinkKeys) keys << QLatin1String(k);
  throw AdminError(QStringLiteral("no link %1; the links are: %2").arg(key, keys.join(QStringLiteral(", "))));
}

void listLinks(Context& ctx, const QStringList&) {
  ctx.out << csvLine({QStringLiteral("key"), QStringLiteral("template")}) << "\n";
  // The stored rows are listed as they are, without a check against kLinkKeys.
  for (const auto& [key, tmpl] : ctx.store().links())
    ctx.out << csvLine({QString::fromStdString(key), QString::fromStdString(tmpl)}) << "\n";
}

void setLink(Context& ctx, const QStringList& args) {
  const QString key = knownKey(args[0]);
  // Only a blank template is refused. The text is stored untrimmed, and a template without @VAR@
  // is taken too.
  if (args[1].trimmed().isEmpty()) throw AdminError(QStringLiteral("the template must not be empty"));
  ctx.store().setLink(key.toStdString(), args[1].toStdString());
  ctx.out << QStringLiteral("%1 set\n").arg(key);
}

void removeLink(Context& ctx, const QStringList& args) {
  const QString key = knownKey(args[0]);
  // Two failures are told apart: knownKey has already thrown for a key that does not exist, so a
  // false from the store means a valid key with no template.
  if (!ctx.store().removeLink(key.toStdString())) throw AdminError(QStringLiteral("%1 is not set").arg(key));
  ctx.out << QStringLiteral("%1 removed\n").arg(key);
}

}  // namespace

CommandGroup linkCommands() {
  return {QStringLiteral("links"),
          QStringLiteral("the practice links of the checkpoints screen"),
          {
              {QStringLiteral("list"), {}, QStringLiteral("every link, as CSV: key, template"), 0, 0, listLinks},
              {QStringLiteral("set"), QStringLiteral("KEY TEMPLATE"),
               QStringLiteral("adds or replaces a link, e.g. facets1-link1-email /activity/checkpoint-1-12/?email=@VAR@"),
               2, 2, setLink},
              {QStringLiteral("remove"), QStringLiteral("KEY"), QStringLiteral("removes a link"), 1, 1, removeLink},
          }};
}

}  // namespace facets::service::admin
