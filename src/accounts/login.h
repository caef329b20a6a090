#pragma once
// The full login screen: a place option or the school branch (state, city
// and unit from the branch directory), then the e-mail, which creates or
// reopens the student's profile.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "core/pure/account_answer.h"
#include "core/pure/branch_directory.h"
#include "platform/behaviour.h"
#include "platform/services.h"

namespace facets {

class FunctionsClass;

class login : public facets::Behaviour {
  Q_OBJECT
  QML_NAMED_ELEMENT(Login)
  Q_PROPERTY(QString url MEMBER url CONSTANT)
  Q_PROPERTY(QString txt_matricula MEMBER txt_matricula)
  // The panel shown: "tela1" (the place options), "tela_inicial" (the branch
  // selection) or "tela2" (the e-mail entry), and which of the entry's two
  // sub-panels (child 1 for partners, else child 0).
  Q_PROPERTY(QString panel READ panel NOTIFY panelChanged)
  Q_PROPERTY(bool partnerEntry READ partnerEntry NOTIFY panelChanged)
  // The place option (0-5) in its selected look; -1 for none.
  Q_PROPERTY(int place READ place NOTIFY placeChanged)
  // The branch selection's city and school lists and its OK button, each
  // shown once its step is reached.
  Q_PROPERTY(bool citiesShown READ citiesShown NOTIFY branchStepChanged)
  Q_PROPERTY(bool unitsShown READ unitsShown NOTIFY branchStepChanged)
  Q_PROPERTY(bool okShown READ okShown NOTIFY branchStepChanged)
 public:
  explicit login(QObject* parent = nullptr);

  using MyClass = AccountAnswer;

  // --- branch directory ---
  std::optional<std::vector<BranchRow>> MyArray;  // absent until the answer arrives
  std::vector<std::string> uf_array, cidade_array, unidade_array;
  std::string UF, Cidade, Unidade;
  std::string Filial;
  QString url;  // the directory address

  // --- student ---
  QString txt_email;
  QString txt_matricula;  // a setting of the screen; nothing here writes it

  FunctionsClass* Functions = nullptr;

  void start() override;

  // Sends the directory request; the lists fill when it answers.
  Q_INVOKABLE void GetData(const QString& address);
  // True while there is neither a directory nor a request for one.
  Q_INVOKABLE bool needsDirectory() const { return !MyArray && !waiting_; }

  void OrderUF();
  void LoadUF();
  void LoadCidades(int ignored);
  void OrderCidades();
  void LoadUnidades(int ignored);
  void OrderUnidades();
  void HabilitaOK(int ignored);
  Q_INVOKABLE void FindTipo();

  Q_INVOKABLE void SelectItem(int id);
  Q_INVOKABLE void ValidaCampos();
  Q_INVOKABLE void ClosePop();
  // Back from the e-mail entry to the panel that led to it: the six place
  // options or the branch selection.
  Q_INVOKABLE void VoltaItens();
  Q_INVOKABLE void GotoLogin();
  // Back from the place options to the profile chooser.
  Q_INVOKABLE void GotoChooser();
  // From the place options to the branch selection, and back.
  Q_INVOKABLE void GotoBranches();
  Q_INVOKABLE void BackToPlaces();

  QString panel() const { return panel_; }
  bool partnerEntry() const { return partnerEntry_; }
  int place() const { return place_; }
  bool citiesShown() const { return citiesShown_; }
  bool unitsShown() const { return unitsShown_; }
  bool okShown() const { return okShown_; }
  void BuildUserData();

  // The account check of the student number and e-mail. No control starts
  // it: the profile is created without it.
  Task checkAccount();

 private:
  using Handler = void (login::*)(int);
  bool entryFromOptions_ = false;  // the e-mail entry came from the place options
  Task WaitForRequest(HttpCallPtr call);
  void fillList(const QString& listName, const std::vector<std::string>& raw, const char* prompt, Handler handler,
                bool& connected, const char* logEach = nullptr);
  void selectEntry(Node list, int index, Handler handler, bool connected);
  void refuse();
  void showPanel(const QString& panel);
  // Shows the e-mail entry with its sub-panel for partners or not.
  void showEntry(bool partner);
  void showBranchStep(bool& step);

  QString panel_ = QStringLiteral("tela1");
  bool partnerEntry_ = false;
  int place_ = -1;
  bool citiesShown_ = false, unitsShown_ = false, okShown_ = false;
  bool waiting_ = false;
  bool ufConnected_ = false, cidadeConnected_ = false, unidadeConnected_ = false;
 signals:
  void panelChanged();
  void placeChanged();
  void branchStepChanged();
};

}  // namespace facets
