#include "vocabulary/shipped_content.h"

#include <QFile>
#include <QFileInfo>

#include "content/shipped_content.h"
#include "platform/services.h"

namespace facets::shipped {
namespace {

// Where a shipped file lies for QFile: ":/content/..." for resources, a
// path for a folder of files.
QString localPath(const QString& relative) {
  const QUrl base(services().contentBase + QLatin1Char('/') + relative);
  if (base.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + base.path();
  return base.isLocalFile() ? base.toLocalFile() : base.toString();
}

// The address of a shipped resource by its name ("fotos/apple"), or an
// empty one when the content has no such file.
QUrl addressOf(const QString& resourceName) {
  const QString relative = content::shippedFile(resourceName);
  if (!QFileInfo(localPath(relative)).isFile()) return {};
  return QUrl(services().contentBase + QLatin1Char('/') + relative);
}

}  // namespace

QUrl picture(const QString& folder, const QString& name) {
  if (name.isEmpty()) return {};
  return addressOf(folder + QLatin1Char('/') + name);
}

QUrl sound(const QString& name) {
  if (name.isEmpty()) return {};
  return addressOf(QStringLiteral("audio/") + name);
}

std::optional<QByteArray> read(const QString& relative, QString* why) {
  QFile file(localPath(relative));
  if (!file.open(QIODevice::ReadOnly)) {
    if (why) *why = file.errorString();
    return std::nullopt;
  }
  return file.readAll();
}

}  // namespace facets::shipped
