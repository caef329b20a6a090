#pragma once
// The checkpoints screen: four buttons opening the practice pages, and the
// student's personalised links fetched from the school web service. The
// buttons opened on this device carry a tick (core/device_prefs.h).
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/behaviour.h"
#include "platform/one_at_a_time.h"
#include "platform/services.h"
#include "platform/tablet.h"

namespace facets {

class checkpoint : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Checkpoint)
  // The loading badge ("loading"): shown until the links are read, for a
  // moment after a checkpoint opens, and while the menu loads.
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
  // The checkpoints 1-4 (at 0-3) opened on this device: their ticks.
  Q_PROPERTY(QVariantList opened READ opened NOTIFY openedChanged)
 public:
  using Behaviour::Behaviour;

  QString url;  // the links document
  std::optional<nlohmann::json> MyArray;
  QString link1_m, link2_m, link3_m, link4_m;
  QString link1_e, link2_e, link3_e, link4_e;

  void start() override;

  Q_INVOKABLE void GetData(const QString& address);
  Q_INVOKABLE void GotoCheckpoints1() { openCheckpoint(1); }
  Q_INVOKABLE void GotoCheckpoints2() { openCheckpoint(2); }
  Q_INVOKABLE void GotoCheckpoints3() { openCheckpoint(3); }
  Q_INVOKABLE void GotoCheckpoints4() { openCheckpoint(4); }
  Q_INVOKABLE void gotoMenu();

  bool loading() const { return loading_; }
  QVariantList opened() const { return opened_; }

  // The tablet widths of this screen.
  // The practice page of checkpoint `n` (1-4) on the practice platform.
  static QUrl pageOf(int n);

 private:
  Task WaitForRequest(HttpCallPtr call);
  Task hideLoadingLater();
  void openCheckpoint(int n);
  // Ticks the buttons of the checkpoints this student opened here.
  void showOpened();
  void setLoading(bool on);
  void readLinks(const QByteArray& body);

  std::array<OneAtATime, 4> opening_;  // per checkpoint button
  bool loading_ = true;
  QVariantList opened_ = {false, false, false, false};

 signals:
  void loadingChanged();
  void openedChanged();
};

}  // namespace facets
