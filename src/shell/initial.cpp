#include "shell/initial.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/whole_file.h"

namespace facets {

void initial::update(float) {
  const QString packagePath = QCoreApplication::applicationFilePath();
  log::write(QStringLiteral("<facets>ANDROID GO!!!!!"));
  log::write(QStringLiteral("<facets>Procurar obb em: ") + packagePath + QStringLiteral(" ->>") +
             (packagePath.contains(QStringLiteral(".obb")) ? QStringLiteral("True") : QStringLiteral("False")));
  if (obbisok) {
    log::write(QStringLiteral("NADA de OBB file..."));
    return;
  }
  log::write(QStringLiteral("Achei o OBB file!"));
  CheckSetUp();
  obbisok = true;
}

void initial::CheckSetUp() { tasks().start(checkTask()); }

Task initial::checkTask() {
  log::write(QStringLiteral("<facets>Check called!"));
  co_await seconds(1);
  StartApp();
}

void initial::StartApp() {
  loading = true;
  loadScreen(nextScene);
}

Task initial::PullStreamingAssetFromObb(QString sapath) {
  const QString target = services().dataDir + QLatin1Char('/') + sapath;
  if (QFileInfo::exists(target) && !replacefiles) co_return;
  const QUrl address(services().contentBase + QLatin1Char('/') + sapath);
  HttpCallPtr call = services().http->get(address);
  co_await untilDone(call.get());
  if (!call->error().isEmpty()) {
    log::write(QStringLiteral("<facets>Error unpacking:") + call->error() + QStringLiteral(" path: ") +
               address.toString());
    co_return;
  }
  log::write(QStringLiteral("<facets>Extracting ") + sapath + QStringLiteral(" to Persistant Data"));
  QDir().mkpath(QFileInfo(target).absolutePath());
  if (QString why; !whole_file::write(target, call->body(), &why))
    log::write(QStringLiteral("<facets>could not write %1: %2").arg(target, why));
}

}  // namespace facets
