#pragma once
// A layout template: an invisible object whose `delegate` is copied by
// Node::instantiate. In a layout:
//   Template { objectName: "Modelo_user"; UserButton { } }
#include <QQmlComponent>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace facets {

class TemplateItem : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* delegate READ delegate WRITE setDelegate NOTIFY delegateChanged)
  Q_CLASSINFO("DefaultProperty", "delegate")
  QML_NAMED_ELEMENT(Template)
 public:
  explicit TemplateItem(QQuickItem* parent = nullptr);
  QQmlComponent* delegate() const { return delegate_; }
  void setDelegate(QQmlComponent* c);
 signals:
  void delegateChanged();

 private:
  QQmlComponent* delegate_ = nullptr;
};

}  // namespace facets
