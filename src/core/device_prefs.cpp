/*
 * Keeps this device's settings in one JSON object that is read from disk at each call, with
 * nothing cached between calls. The setters read the whole object, change one key and write it all
 * back, so the other keys survive. A file that cannot be read or parsed looks like an empty
 * object, from which the getters derive their defaults.
 */
#include "core/device_prefs.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/services.h"
#include "platform/whole_file.h"

namespace facets::device_prefs {
namespace {

constexpr qint64 kMaxBytes = 256 * 1024;  // a few numbers per student

QString filePath() { return services().dataDir + QLatin1Char('/') + QLatin1String(kFileName); }

QJsonObject read() {
  QFile file(filePath());
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes) return {};
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
  return doc.isObject() ? doc.object() : QJsonObject();
}

bool write(const QJsonObject& prefs, QString* why) {
  return whole_file::write(filePath(), QJsonDocument(prefs).toJson(QJsonDocument::Indented), why);
}

}  // namespace

bool soundsOn() { return read().value(QStringLiteral("sounds")).toBool(true); }

bool setSoundsOn(bool on, QString* why) {
  QJsonObject prefs = read();
  prefs.insert(QStringLiteral("sounds"), on);
  return write(prefs, why);
}

std::set<int> checkpointsOpened(const std::string& id) {
  std::set<int> links;
  const QJsonArray opened =
      read().value(QStringLiteral("checkpoints")).toObject().value(QString::fromStdString(id)).toArray();
  for (const QJsonValue& v : opened) {
    const int n = v.toInt();
    // toInt gives 0 for a value that is not a whole number, so the range check drops it too: [2,
    // 2, "x", 7] gives {2}.
    if (n >= 1 && n <= 4) links.insert(n);
  }
  return links;
}

bool markCheckpointOpened(const std::string& id, int link, QString* why) {
  std::set<int> links = checkpointsOpened(id);
  // A link already recorded succeeds without writing the file.
  if (!links.insert(link).second) return true;
  QJsonArray opened;
  for (int n : links) opened.append(n);
  QJsonObject prefs = read();
  QJsonObject byStudent = prefs.value(QStringLiteral("checkpoints")).toObject();
  byStudent.insert(QString::fromStdString(id), opened);
  prefs.insert(QStringLiteral("checkpoints"), byStudent);
  return write(prefs, why);
}

}  // namespace facets::device_prefs
