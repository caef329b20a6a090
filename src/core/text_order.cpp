/*
 * Compares two UTF-8 strings through one collator built on the first call; equal texts give false.
 */
#include "core/text_order.h"

#include <QCollator>
#include <QLocale>

namespace facets {

bool ptBrLess(const std::string& a, const std::string& b) {
  static const QCollator collator(QLocale(QLocale::Portuguese, QLocale::Brazil));
  return collator.compare(QString::fromStdString(a), QString::fromStdString(b)) < 0;
}

}  // namespace facets
