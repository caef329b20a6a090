#include "accounts/login.h"

#include "core/functions_class.h"
#include "core/profile_store.h"
#include "core/pure/data_model.h"
#include "core/pure/profile_identity.h"
#include "core/pure/text.h"
#include "core/text_order.h"
#include "core/web_client.h"
#include "platform/language.h"
#include "platform/background.h"
#include "platform/log.h"
#include "platform/stage.h"

namespace facets {
namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

const QString kNameTooBig = QStringLiteral("Name too big. Choose another name.");
const QString kNoEmail = QStringLiteral("You need to insert your email.");
const QString kNotAFileName =
    QStringLiteral(QT_TRANSLATE_NOOP("login", "Your e-mail cannot have / or \\ in it. Please check it and try again."));
const QString kBranchNotFound = QStringLiteral("Erro ao encontrar sua filial");

bool isBranchType(const std::string& t) { return t == "ZUVO" || t == "Filial" || t == "Franquia"; }

// Why a typed e-mail is refused; empty when it is taken. The e-mail names
// the profile file: without one, or with a folder separator in it, nothing
// could be saved.
QString refusalOf(const QString& typed) {
  const std::string email = typed.toStdString();
  if (hasRefusalLength(email)) return kNameTooBig;
  // "NULL" is the exchange's stand-in for no e-mail: it names no profile either.
  if (!identity::namesStudent(email)) return kNoEmail;
  if (!profile_store::fileFor(services().dataDir, email)) return language::translate("login", kNotAFileName);
  return {};
}

}  // namespace

login::login(QObject* parent) : Behaviour(parent), url(web::directoryUrl(web::kDirectoryPath).toString()) {}

void login::start() { Functions = component<FunctionsClass>(); }

void login::showPanel(const QString& panel) {
  if (panel_ == panel) return;
  panel_ = panel;
  emit panelChanged();
}

void login::showEntry(bool partner) {
  if (panel_ == QLatin1String("tela2") && partnerEntry_ == partner) return;
  partnerEntry_ = partner;
  panel_ = QStringLiteral("tela2");
  emit panelChanged();
}

void login::showBranchStep(bool& step) {
  if (step) return;
  step = true;
  emit branchStepChanged();
}

void login::GotoBranches() { showPanel(QStringLiteral("tela_inicial")); }

void login::BackToPlaces() { showPanel(QStringLiteral("tela1")); }

// --- branch directory --------------------------------------------------------

void login::GetData(const QString& address) {
  waiting_ = true;
  tasks().start(WaitForRequest(web::get(QUrl(address))));
}

Task login::WaitForRequest(HttpCallPtr call) {
  co_await untilDone(call.get());
  waiting_ = false;
  if (!web::getSucceeded(*call)) co_return;
  // A directory of tens of thousands of rows takes a few frames to read:
  // it is read away from the main thread.
  const QByteArray body = call->body();
  const auto job = background::run<std::optional<BranchDirectory>>(
      [body] { return readBranchDirectory(std::string_view(body.constData(), std::size_t(body.size()))); });
  co_await untilDone(job.get());
  std::optional<BranchDirectory> directory = job->take();
  if (!directory) {
    log::write(QStringLiteral("<facets>the branch directory is not a JSON array"));
    co_return;
  }
  for (const std::string& why : directory->skipped) log::write(QStringLiteral("<facets>directory ") + q(why));
  MyArray = std::move(directory->rows);
  OrderUF();
  object(QStringLiteral("loading")).hide();
}

void login::OrderUF() {
  std::vector<std::string> states = statesOf(*MyArray);
  uf_array.insert(uf_array.end(), states.begin(), states.end());
  sortTexts(uf_array, ptBrLess);
  LoadUF();
}

void login::LoadUF() {
  object(QStringLiteral("DDUF")).clearEntries();
  fillList(QStringLiteral("DDUF"), uf_array, "Selecione uma UF", &login::LoadCidades, ufConnected_);
}

void login::LoadCidades(int) {
  log::write(QStringLiteral("LOAD CIDADES <<<<<<<<"));
  showBranchStep(citiesShown_);
  UF = object(QStringLiteral("DDUF")).selectedText().toStdString();
  log::write(QStringLiteral("UF = ") + q(UF));
  object(QStringLiteral("DDCidade")).clearEntries();
  cidade_array.clear();
  if (MyArray) cidade_array = citiesOf(*MyArray, UF);
  sortTexts(cidade_array, ptBrLess);
  OrderCidades();
}

void login::OrderCidades() {
  fillList(QStringLiteral("DDCidade"), cidade_array, "Selecione uma Cidade", &login::LoadUnidades, cidadeConnected_,
           "Insere CIDADES ->>");
}

void login::LoadUnidades(int) {
  showBranchStep(unitsShown_);
  Cidade = object(QStringLiteral("DDCidade")).selectedText().toStdString();
  log::write(QStringLiteral("Cidade = ") + q(Cidade));
  unidade_array.clear();
  object(QStringLiteral("DDUnidade")).clearEntries();
  if (MyArray) unidade_array = unitsOf(*MyArray, UF, Cidade);
  sortTexts(unidade_array, ptBrLess);
  OrderUnidades();
}

void login::OrderUnidades() {
  fillList(QStringLiteral("DDUnidade"), unidade_array, "Selecione uma Unidade", &login::HabilitaOK,
           unidadeConnected_);
}

void login::HabilitaOK(int) {
  Unidade = object(QStringLiteral("DDUnidade")).selectedText().toStdString();
  showBranchStep(okShown_);
}

void login::fillList(const QString& listName, const std::vector<std::string>& raw, const char* prompt,
                     Handler handler, bool& connected, const char* logEach) {
  Node list = object(listName);
  const std::vector<std::string> entries = listEntries(raw, prompt);
  QStringList shown;
  shown.reserve(qsizetype(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    shown << q(entries[i]);
    const bool value = i > 0 && i + 1 < entries.size();
    if (logEach && value) log::write(QLatin1String(logEach) + shown.back());
  }
  list.addEntries(shown);
  // Entry 1, then the prompt: on a refill the handler runs for both.
  selectEntry(list, 1, handler, connected);
  selectEntry(list, 0, handler, connected);
  if (!connected) connected = list.onSelected(this, [this, handler](int index) { (this->*handler)(index); });
}

// Selecting runs the connected handler; a list emits no change for the entry
// it already has selected, so that case calls the handler here.
void login::selectEntry(Node list, int index, Handler handler, bool connected) {
  if (connected && list.selected() == index)
    (this->*handler)(index);
  else
    list.select(index);
}

void login::FindTipo() {
  log::write(QStringLiteral("Vamos buscar o TIPO!"));
  Filial.clear();
  if (MyArray) {
    for (const std::string& tipo : typesOf(*MyArray, UF, Cidade, Unidade)) {
      log::write(QStringLiteral("ACHEI ==>") + q(tipo));
      Filial = tipo;
    }
  }
  if (!isBranchType(Filial)) {
    log::write(kBranchNotFound);
    if (Functions) Functions->ShowMsg(kBranchNotFound);
    return;
  }
  entryFromOptions_ = false;
  showEntry(Filial != "Filial");
}

// --- places and e-mail -------------------------------------------------------

void login::SelectItem(int id) {
  log::write(QStringLiteral("<facets>cliquei ") + QString::number(id));
  appState().localidade = id;
  if (place_ != id) {
    place_ = id;
    emit placeChanged();
  }
  entryFromOptions_ = true;
  showEntry(id == 5);
}

void login::ValidaCampos() {
  Node loading = object(QStringLiteral("loading"));
  loading.show();
  const QString typed = object(QStringLiteral("email")).text();
  if (const QString refusal = refusalOf(typed); !refusal.isEmpty()) {
    loading.hide();
    if (Functions) Functions->ShowMsg(refusal);
    return;
  }
  txt_email = typed;
  DataModel& m = appState();
  m.email = typed.toStdString();
  m.matricula = txt_matricula.toStdString();
  BuildUserData();
}

void login::BuildUserData() {
  if (!Functions) {
    log::write(QStringLiteral("<facets>login: the layout has no FunctionsClass"));
    return;
  }
  Functions->Load();
  Functions->Save(QStringLiteral("menu"));
}

void login::ClosePop() { object(QStringLiteral("popUp")).hide(); }

void login::VoltaItens() { showPanel(entryFromOptions_ ? QStringLiteral("tela1") : QStringLiteral("tela_inicial")); }

void login::GotoChooser() { loadScreen(QStringLiteral("select_users")); }

void login::GotoLogin() {
  loadScreen(QStringLiteral("login_intro"));
}

// --- account check -----------------------------------------------------------

Task login::checkAccount() {
  const FormFields form{{"myform_hash", web::accountToken()},
                        {"Matricula", txt_matricula.toStdString()},
                        {"Email", txt_email.toStdString()}};
  HttpCallPtr call = web::post(web::serviceUrl(web::kCheckUserPath), form);
  co_await untilDone(call.get());
  const EventData who{{QStringLiteral("email"), txt_email}, {QStringLiteral("matricula"), txt_matricula}};
  if (web::postFailed(*call)) {
    if (Functions) Functions->ShowMsg(web::accessError(*call));
    services().analytics->send(QStringLiteral("LoginError"), who);
    co_return;
  }
  const QString body = web::bodyText(*call);
  log::write(QStringLiteral("Test ok - ") + web::bodyForLog(*call) + QStringLiteral(" Tam=") +
             QString::number(web::bodyLength(*call)));
  const std::string utf8 = call->body().toStdString();
  if (hasRefusalLength(utf8)) {
    refuse();
    co_return;
  }
  if (body.isEmpty()) {
    if (Functions) Functions->ShowMsg(QStringLiteral("Login Failed! Please check your connection and try again"));
    co_return;
  }
  const std::optional<MyClass> answer = readAccountAnswer(utf8);
  if (!answer) {
    log::write(QStringLiteral("<facets>the account answer is not a JSON object"));
    refuse();
    co_return;
  }
  if (answer->name.empty()) {
    log::write(QStringLiteral("<facets>Nenhum anterior..."));
    co_return;
  }
  services().analytics->send(QStringLiteral("LoginOK"), who);
  DataModel& m = appState();
  m.matricula = txt_matricula.isEmpty() ? std::string("NULL") : txt_matricula.toStdString();
  m.email = txt_email.isEmpty() ? std::string("NULL") : txt_email.toStdString();
  m.logado = true;
  log::write(QStringLiteral("<facets>Vamos BUSCAR DADOS do user..."));
}

void login::refuse() {
  log::write(QStringLiteral("<facets>ERRO"));
  object(QStringLiteral("loading")).hide();
  if (Functions) Functions->ShowMsg(QStringLiteral("Login Failed!"));
}

}  // namespace facets
