#pragma once
// The e-mail login of the partner platform: the student types the name part
// of their platform e-mail, the school web service confirms the account, and
// the profile of that e-mail is saved (or continued) before the menu opens.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QUrl>

#include "core/pure/account_answer.h"
#include "platform/behaviour.h"
#include "platform/one_at_a_time.h"

namespace facets {

class FunctionsClass;

class login_intro : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Login_intro)
  // "@" and the partner platform's mail domain, shown beside the field.
  Q_PROPERTY(QString mailSuffix READ mailSuffix CONSTANT)
  // The name entry "tela2" is shown, else the first panel "tela_inicial".
  Q_PROPERTY(bool entryShown READ entryShown NOTIFY entryShownChanged)
  // The loading veil ("loading") while the e-mail is checked.
  Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
 public:
  explicit login_intro(QObject* parent = nullptr);

  using MyClass = AccountAnswer;

  QString txt_email;
  QUrl AccountURL;
  FunctionsClass* Functions = nullptr;

  void start() override;

  Q_INVOKABLE void GotoTelaInicial();
  Q_INVOKABLE void GotoTela2();
  Q_INVOKABLE void GotoNovus();
  Q_INVOKABLE void ValidaCampos();
  Q_INVOKABLE void ClosePop();
  Q_INVOKABLE void GotoLogin();
  // Back from the name entry to the first panel; the veil of a check that
  // has not answered goes with it.
  Q_INVOKABLE void BackToTelaInicial();

  // Posts the e-mail and handles the answer; started by ValidaCampos, which
  // starts no other while it runs.
  Task checkAccount(OneAtATime::Hold running = {});

  QString mailSuffix() const { return suffix_; }
  bool entryShown() const { return entryShown_; }
  bool loading() const { return loading_; }

 private:
  void handleAnswer(const std::string& body);
  void accept();
  void setEntryShown(bool on);
  void setLoading(bool on);

  QString suffix_;
  OneAtATime checking_;
  bool entryShown_ = false;
  bool loading_ = false;

 signals:
  void entryShownChanged();
  void loadingChanged();
};

}  // namespace facets
