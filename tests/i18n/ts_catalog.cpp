#include "i18n/ts_catalog.h"

#include <QFile>
#include <QXmlStreamReader>

namespace facets::testing {

TsCatalog readTs(const QString& path) {
  TsCatalog catalog;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return catalog;
  QXmlStreamReader xml(&file);
  QString context, source;
  TsMessage message;
  TsCatalog::iterator last = catalog.end();
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
      message.translation = xml.readElementText();
      message.finished = !unfinished && !message.translation.isEmpty();
      last = catalog.insert_or_assign({context, source}, message).first;
    } else if (name == QLatin1String("extra-spoken") && last != catalog.end()) {
      last->second.spoken = true;
    }
  }
  if (xml.hasError()) return {};
  return catalog;
}

}  // namespace facets::testing
