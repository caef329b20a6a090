#include "accounts/settings.h"

#include <QFile>

#include "core/functions_class.h"
#include "core/profile_store.h"
#include "platform/language.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"

namespace facets {
void Settings::start() {
  Functions = component<FunctionsClass>();
  object(QStringLiteral("app_version")).setText(QStringLiteral("Facets version: ") + services().version);
  object(QStringLiteral("txt_tmp"))
      .setText(QStringLiteral("User: ") + QString::fromStdString(FunctionsClass::currentIdentifier()));
}

bool Settings::hasProfile() const { return FunctionsClass::hasProfile(); }

void Settings::DeleteFnc() {
  if (!hasProfile()) {
    log::write(QStringLiteral("<facets>no profile to delete"));
    return;
  }
  meu_id = QString::fromStdString(FunctionsClass::currentIdentifier());
  // Empty when the identifier names no plain file of the data folder.
  filePath = profile_store::fileFor(services().dataDir, meu_id.toStdString()).value_or(QString());
  AskUser(QStringLiteral("Seus dados de usuário serão perdidos, tem certeza que deseja prosseguir?"));
}

void Settings::AskUser(const QString& question) { ask(QStringLiteral("popUp_Box"), question); }

void Settings::ask(const QString& name, const QString& question) {
  Node box = object(name);
  box.show();
  box.child(5).setText(question);
}

void Settings::AskDownload() {
  if (!hasProfile()) {
    log::write(QStringLiteral("<facets>no profile: no progress fetched"));
    return;
  }
  ask(QStringLiteral("download_Box"), language::translate("Settings", kReplaceQuestion));
}

void Settings::ConfirmDownload() {
  object(QStringLiteral("download_Box")).hide();
  if (Functions) Functions->LoadData_User();
}

void Settings::OK_clicked() {
  if (filePath.isEmpty()) {
    log::write(QStringLiteral("<facets>profile not deleted: \"%1\" is not a file name").arg(meu_id));
    return;
  }
  if (!QFile::exists(filePath)) {
    log::write(QStringLiteral("<facets>File não existe..."));
    return;
  }
  QFile file(filePath);
  if (!file.remove()) {
    log::write(QStringLiteral("<facets>profile not deleted: %1: %2").arg(filePath, file.errorString()));
    return;
  }
  if (Functions) Functions->LimpaDados();
  log::write(QStringLiteral("<facets>File deleted!"));
  loadScreen(QStringLiteral("intro"));
}

void Settings::LogoutFnc() {
  if (Functions) Functions->LimpaDados();
  loadScreen(QStringLiteral("intro"));
}

int Settings::language() const { return static_cast<int>(language::stored(services().dataDir)); }

void Settings::ChooseLanguage(int choice) {
  if (choice < 0 || choice > 2) return;
  const auto chosen = static_cast<language::Choice>(choice);
  QString why;
  if (!language::store(services().dataDir, chosen, &why))
    log::write(QStringLiteral("<facets>language not kept: ") + why);
  language::apply(chosen);
  loadScreen(QStringLiteral("settings"));
}

void Settings::VoltaItens() { loadScreen(QStringLiteral("menu")); }

}  // namespace facets
