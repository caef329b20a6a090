/*
 * Keeps a layout's template object hidden and signals its delegate only when it changes.
 */
#include "platform/template_item.h"

namespace facets {

TemplateItem::TemplateItem(QQuickItem* parent) : QQuickItem(parent) { setVisible(false); }

void TemplateItem::setDelegate(QQmlComponent* c) {
  if (delegate_ == c) return;
  delegate_ = c;
  emit delegateChanged();
}

}  // namespace facets
