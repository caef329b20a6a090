#include "platform/language.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QTranslator>
#include <memory>

#include "platform/log.h"
#include "platform/whole_file.h"

namespace facets::language {
namespace {

constexpr qint64 kMaxBytes = 4096;
const QString kKey = QStringLiteral("language");

std::unique_ptr<QTranslator>& translator() {
  static std::unique_ptr<QTranslator> installed;
  return installed;
}
QString& shownCode() {
  static QString code = QStringLiteral("en");
  return code;
}
QPointer<QQmlEngine>& engine() {
  static QPointer<QQmlEngine> attached;
  return attached;
}

QString filePath(const QString& dataDir) { return dataDir + QLatin1Char('/') + QLatin1String(kFileName); }

QString nameOf(Choice choice) {
  switch (choice) {
    case Choice::Portuguese: return QStringLiteral("pt_BR");
    case Choice::English: return QStringLiteral("en");
    case Choice::Automatic: break;
  }
  return QStringLiteral("auto");
}

}  // namespace

QString codeFor(Choice choice, const QString& system) {
  switch (choice) {
    case Choice::Portuguese: return QStringLiteral("pt_BR");
    case Choice::English: return QStringLiteral("en");
    case Choice::Automatic: break;
  }
  return QLocale(system).language() == QLocale::Portuguese ? QStringLiteral("pt_BR") : QStringLiteral("en");
}

Choice stored(const QString& dataDir) {
  QFile file(filePath(dataDir));
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxBytes) return Choice::Automatic;
  const QString name = QJsonDocument::fromJson(file.readAll()).object().value(kKey).toString();
  for (Choice c : {Choice::Portuguese, Choice::English})
    if (name == nameOf(c)) return c;
  return Choice::Automatic;
}

bool store(const QString& dataDir, Choice choice, QString* why) {
  const QJsonObject doc{{kKey, nameOf(choice)}};
  return whole_file::write(filePath(dataDir), QJsonDocument(doc).toJson(QJsonDocument::Indented), why);
}

QString apply(Choice choice) { return apply(choice, QLocale::system().name()); }

QString apply(Choice choice, const QString& system) {
  const QString code = codeFor(choice, system);
  auto next = std::make_unique<QTranslator>();
  if (!next->load(QStringLiteral(":/i18n/facets_") + code + QStringLiteral(".qm"))) {
    log::write(QStringLiteral("<facets>No translation ") + code);
    return shownCode();
  }
  if (translator()) QCoreApplication::removeTranslator(translator().get());
  QCoreApplication::installTranslator(next.get());
  translator() = std::move(next);
  shownCode() = code;
  if (engine()) engine()->retranslate();
  return code;
}

QString translate(const char* context, const QString& source) {
  return QCoreApplication::translate(context, source.toUtf8().constData());
}

QString current() { return shownCode(); }

void attach(QQmlEngine* e) { engine() = e; }

}  // namespace facets::language
