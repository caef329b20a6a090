#include "checkpoints/checkpoints.h"

#include "core/device_prefs.h"
#include "core/pure/checkpoint_links.h"
#include "core/pure/data_model.h"
#include "core/pure/profile_identity.h"
#include "core/web_client.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace facets {

QUrl checkpoint::pageOf(int n) {
  QString base = services().settings ? services().settings->value(QStringLiteral("practice/base_url")) : QString();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return QUrl(base + QStringLiteral("/activity/checkpoint-%1-12/").arg(n));
}

void checkpoint::start() {
  url = web::serviceUrl(web::kLinksPath).toString();
  GetData(url);
  const QSize size = screenSize();
  if (isTabletScreen(size.width(), size.height())) {
    object(QStringLiteral("PhotGRP_IPAD")).show();
    object(QStringLiteral("PhotGRP")).hide();
    for (const char* name : {"btn1", "btn2", "btn3", "btn4"}) object(QString::fromLatin1(name)).setScale(0.69);
  }
  showOpened();
}

void checkpoint::showOpened() {
  const std::set<int> opened = device_prefs::checkpointsOpened(identity::forSave(appState()));
  QVariantList ticks;
  for (int n = 1; n <= 4; ++n) ticks.append(opened.count(n) > 0);
  if (ticks == opened_) return;
  opened_ = ticks;
  emit openedChanged();
}

void checkpoint::setLoading(bool on) {
  if (loading_ == on) return;
  loading_ = on;
  emit loadingChanged();
}

void checkpoint::GetData(const QString& address) { tasks().start(WaitForRequest(web::get(QUrl(address)))); }

Task checkpoint::WaitForRequest(HttpCallPtr call) {
  co_await untilDone(call.get());
  if (!web::getSucceeded(*call)) co_return;
  readLinks(call->body());
  setLoading(false);
}

void checkpoint::readLinks(const QByteArray& body) {
  std::string why;
  const DataModel& m = appState();
  const auto links = checkpoint_links::personalise(std::string_view(body.constData(), std::size_t(body.size())),
                                                   text::orEmpty(m.matricula), text::orEmpty(m.email), &why);
  if (!links) {
    log::write(QStringLiteral("<facets>links not read: ") + QString::fromStdString(why));
    return;
  }
  MyArray = links->document;
  QString* byNumber[] = {&link1_m, &link2_m, &link3_m, &link4_m};
  QString* byEmail[] = {&link1_e, &link2_e, &link3_e, &link4_e};
  for (int k = 0; k < 4; ++k) {
    *byNumber[k] = QString::fromStdString(links->byNumber[std::size_t(k)]);
    *byEmail[k] = QString::fromStdString(links->byEmail[std::size_t(k)]);
  }
}

void checkpoint::openCheckpoint(int n) {
  // Taps on a button while its page is opening open it once.
  OneAtATime& opening = opening_[std::size_t(n - 1)];
  if (opening.busy()) {
    log::write(QStringLiteral("<facets>checkpoint %1 is already opening").arg(n));
    return;
  }
  tasks().start(holdFor(opening.hold(), kBrowserOpening));
  setLoading(true);
  tasks().start(hideLoadingLater());
  services().browser->open(pageOf(n));
  QString why;
  if (!device_prefs::markCheckpointOpened(identity::forSave(appState()), n, &why))
    log::write(QStringLiteral("<facets>opened checkpoint not kept: ") + why);
  showOpened();
}

Task checkpoint::hideLoadingLater() {
  co_await seconds(2);
  setLoading(false);
}

void checkpoint::gotoMenu() {
  setLoading(true);
  loadScreen(QStringLiteral("menu"));
}

}  // namespace facets
