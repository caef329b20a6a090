#include "i18n/ts_catalog.h"

#include <QFile>
#include <QXmlStreamReader>

namespace facets::testing {
namespace {

// The forms inside a plural message's <translation>, read to its end.
QStringList readForms(QXmlStreamReader& xml) {
  QStringList forms;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("numerusform"))
      forms << xml.readElementText();
    else
      xml.skipCurrentElement();
  }
  return forms;
}

}  // namespace

TsCatalog readTs(const QString& path) {
  TsCatalog catalog;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return catalog;
  QXmlStreamReader xml(&file);
  QString context, source;
  bool numerus = false;
  TsCatalog::iterator last = catalog.end();
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (name == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
      TsMessage message;
      message.numerus = numerus;
      if (numerus) {
        message.forms = readForms(xml);
        message.translation = message.forms.value(message.forms.size() - 1);
        message.finished = !unfinished && !message.forms.isEmpty() && !message.forms.contains(QString());
      } else {
        message.translation = xml.readElementText();
        message.finished = !unfinished && !message.translation.isEmpty();
      }
      last = catalog.insert_or_assign({context, source}, message).first;
    } else if (name == QLatin1String("extra-spoken") && last != catalog.end()) {
      last->second.spoken = true;
    }
  }
  if (xml.hasError()) return {};
  return catalog;
}

}  // namespace facets::testing
