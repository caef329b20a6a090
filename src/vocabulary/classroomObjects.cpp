#include "vocabulary/classroomObjects.h"

#include "core/booking.h"
#include "core/data_files.h"
#include "core/functions_class.h"
#include "core/pictures.h"
#include "core/pure/booking.h"
#include "core/pure/data_model.h"
#include "core/pure/vocabulary_board.h"
#include "platform/log.h"
#include "platform/picture_store.h"
#include "platform/tablet.h"
#include "vocabulary/json_fields.h"
#include "vocabulary/shipped_content.h"

namespace facets {
namespace {

using nlohmann::json;

QString q(const std::string& s) { return QString::fromStdString(s); }
std::string s(const QString& q) { return q.toStdString(); }

board::Point toPoint(QPointF p) { return {p.x(), p.y()}; }
QPointF toQt(board::Point p) { return {p.x, p.y}; }

// Objects of a build that is taken down: hidden and nameless at once, so
// that the next build's objects of the same names are the ones found.
void takeDown(Node& n) {
  n.hide();
  n.setName(QString());
  n.destroy();
  n = Node();
}

json boardEntry(const std::string& tipo, const std::string& imagem, const std::string& texto,
                const std::string& audio, const std::string& rotacao) {
  return json{{"tipo", tipo}, {"imagem", imagem}, {"texto", texto}, {"audio", audio}, {"rotacao", rotacao}};
}

}  // namespace

classroomObjs::classroomObjs(QObject* parent) : Behaviour(parent) {}

classroomObjs::~classroomObjs() {
  // Leaving the board while recording: the device is released, the clip dropped.
  if (AudioFile == 1 && services().microphone) services().microphone->stop();
  buildTasks_.clear();
  dropPictures();
  picture_store::drop(preview_);
}

int classroomObjs::screenWidth() const { return screenSize().width(); }
int classroomObjs::screenHeight() const { return screenSize().height(); }

void classroomObjs::start() {
  Functions = component<FunctionsClass>();
  Foto_modelo = object(QStringLiteral("Foto_modelo"));
  Modelo_menu = object(QStringLiteral("Modelo_menu"));
  ScrollView1 = object(QStringLiteral("ScrollView1"));
  ScrollView2 = object(QStringLiteral("ScrollView2"));
  Titulo = object(QStringLiteral("Titulo"));
  gridGroup_ = object(QStringLiteral("GRUPOSde4"));
  singleGroup_ = object(QStringLiteral("grupo_foto"));
  setLoading(false);
  set(form_.shown, false, &classroomObjs::formChanged);
  openBoard();
}

void classroomObjs::openBoard() {
  if (Functions) Functions->ChangeTimer();
  DataModel& m = appState();
  id = m.id_list;
  if (Functions) Functions->keepRunningTimeIn(cardTimeCounter(m, id), &m.mv_feitas);
  const json* card = nullptr;
  if (m.DB_Array && m.DB_Array->is_array() && id >= 0 && id < int(m.DB_Array->size()))
    card = &(*m.DB_Array)[std::size_t(id)];
  else
    log::write(QStringLiteral("<facets>no card %1 in the content database").arg(id));
  if (card) {
    const json& items = json_fields::member(*card, "card");
    CardArr = items.is_array() ? items : json::array();
    Titulo.setText(json_fields::text(*card, "title"));
  }
  for (const json& item : CardArr)
    GlobalArr.push_back(boardEntry("0", json_fields::string(item, "imagem"), json_fields::string(item, "texto"),
                                   json_fields::string(item, "audio"), "0"));
  if (text::length(m.PlayerCards_Array) == 0)
    InsereItensUser(0);
  else
    InsereSavedItens();
  // The pictures of the page the board opens at are made while it builds.
  makeFirstPictures(board::gridPageOf(m.id_item));
  InsertDefaultItens();
  InsertPlusBtn();
  realinhaFotos();
  qtd_clips = int(clips.size());
  if (m.id_item > 0) {
    ScrollView2.setProperty("opening", board::gridPageOf(m.id_item));
    appState().id_item = 0;
  }
}

void classroomObjs::InsereSavedItens() {
  std::string why;
  const auto records = JsonHelper::FromJson(text::orEmpty(appState().PlayerCards_Array), &why);
  if (!records) {
    log::write(QStringLiteral("<facets>saved items unreadable (%1): none shown").arg(q(why)));
    return;
  }
  for (const MyClass& r : *records) {
    if (r.id != id) continue;
    json entry = boardEntry(r.tipo, r.imagem, r.texto, r.audio, r.rotacao);
    entry["id"] = r.id;
    GlobalArr.push_back(std::move(entry));
  }
}

void classroomObjs::InsereItensUser(int i) {
  if (i <= 0 || i > int(Foto.size())) return;
  const auto k = std::size_t(i - 1);
  json entry = boardEntry(Tipo.at(k), Foto.at(k), Text.at(k), Audio.at(k), Rotacao.at(k));
  entry["id"] = ID.at(k);
  GlobalArr.push_back(std::move(entry));
}

// --- building the views ----------------------------------------------------

void classroomObjs::InsertDefaultItens() {
  int N = int(GlobalArr.size());
  if (N > board::kMaxItems) {
    log::write(QStringLiteral("<facets>%1 items on card %2: only the first %3 are shown")
                   .arg(N)
                   .arg(id)
                   .arg(board::kMaxItems));
    N = board::kMaxItems;
  }
  setBuilding(true);
  ScrollView2.child(0).setContentWidth(board::gridContentUnits(N));
  ScrollView2.setHorizontalScroll(0);
  ScrollView1.child(0).setContentWidth(board::singleContentUnits(N));
  ScrollView1.setHorizontalScroll(0);
  for (int k = 0; k < N; ++k) {
    json& entry = GlobalArr[std::size_t(k)];
    if (!json_fields::member(entry, "rotacao").is_string()) entry["rotacao"] = "0";
    const QString imagem = json_fields::text(entry, "imagem");
    InsereItemMenu(json_fields::text(entry, "tipo"), imagem, imagem, json_fields::text(entry, "texto"),
                   json_fields::text(entry, "audio"), json_fields::text(entry, "rotacao"));
  }
}

void classroomObjs::InsertPlusBtn() {
  InsereItemMenu(QStringLiteral("0"), QStringLiteral("mycard_img"), QStringLiteral("mycard_img"), QString(), QString(),
                 QStringLiteral("0"));
}

void classroomObjs::realinhaFotos() {
  setBuilding(false);
  wantPictures();
}

// The single view is shown while the board builds, and hidden after.
void classroomObjs::setBuilding(bool on) {
  building_ = on;
  singleShown_ = on;
  emit viewChanged();
}

void classroomObjs::showViews(bool single, bool grid) {
  singleShown_ = single;
  gridView_ = grid;
  emit viewChanged();
}

void classroomObjs::update(float dt) {
  wantPictures();
  watchRecording(dt);
  deliverBackAfterOk();
}

void classroomObjs::InsereItemMenu(const QString& tipo, const QString& capa, const QString& foto, const QString& name,
                                   const QString& audio, const QString& rotacao) {
  const int p = qtd_itens;
  const int n = p + 1;
  if (n >= kSlots) {
    log::write(QStringLiteral("<facets>board full: item %1 not created").arg(n));
    return;
  }
  qtd_itens = n;
  const int W = screenWidth(), H = screenHeight();
  Node copy = Modelo_menu.instantiate(gridGroup_, toQt(board::gridCreationPoint(W, H)));
  itens[std::size_t(n)] = copy;
  copy.setName(QStringLiteral("item") + QString::number(n));
  copy.setScale(0.6);
  copy.setProperty("word", name);  // what a screen reader says
  if (tipo == QLatin1String("0")) {
    copy.setImage(shipped::picture(QStringLiteral("fotos"), capa));
  } else {
    showOwnPicture(s(capa), copy, n);
    copy.setRotation(rotationDegrees(s(rotacao)));
  }
  if (n >= 2) {
    const auto pos = [this](int k) { return toPoint(itens[std::size_t(k)].position()); };
    copy.setPosition(toQt(board::gridPlacement(n, pos, W, H)));
  }
  if (capa == QLatin1String("mycard_img")) {
    copy.onClicked(this, [this] { ShowForm(); });
    return;
  }
  copy.onClicked(this, [this, n] { ChamaFoto(n); });
  InsereFoto(tipo, foto, name, audio, rotacao);
}

void classroomObjs::InsereFoto(const QString& tipo, const QString& foto, const QString& name, const QString& audio,
                               const QString& rotacao) {
  const int m = qtd_fotos + 1;
  if (m >= kSlots) {
    log::write(QStringLiteral("<facets>board full: picture %1 not created").arg(m));
    return;
  }
  qtd_fotos = m;
  const int W = screenWidth(), H = screenHeight();
  Node copy = Foto_modelo.instantiate(singleGroup_, toQt(board::singleCreationPoint(W, H)));
  fotos[std::size_t(m)] = copy;
  copy.setName(QStringLiteral("foto") + QString::number(m));
  copy.setScale(1);
  copy.setProperty("own", tipo != QLatin1String("0"));  // the layout centres what the board does not move
  Node picture = copy.child(0).child(0);
  if (tipo == QLatin1String("0")) {
    picture.setImage(shipped::picture(QStringLiteral("fotos"), foto));
    const QUrl sound = shipped::sound(audio);
    if (!sound.isEmpty()) {
      copy.child(4).setProperty("clip", sound);
      clips.push_back(sound);
    }
    if (isTabletScreen(W, H)) {
      picture.setScale(0.9);
      picture.moveBy(0, -(H / 7));
    }
  } else {
    showOwnPicture(s(foto), picture, m);
    loadOwnSound(audio, m);
    picture.setRotation(rotationDegrees(s(rotacao)));
  }
  copy.child(3).setText(name);
  copy.child(2).onClicked(this, [this, m] { PlaySom(m); });
  if (m >= 2) copy.setPosition(QPointF(fotos[std::size_t(m - 1)].position().x() + W, copy.position().y()));
}

// --- the views ---------------------------------------------------------------

void classroomObjs::ChamaFoto(int i) {
  click1view();
  ScrollView1.setHorizontalScroll(board::singleScrollFor(i, qtd_fotos));
}

void classroomObjs::click1view() { showViews(true, false); }

void classroomObjs::click4View() { showViews(false, true); }

void classroomObjs::LimpaImagens() {
  for (int m = 1; m <= qtd_fotos; ++m) {
    takeDown(itens[std::size_t(m)]);
    takeDown(fotos[std::size_t(m)]);
  }
  takeDown(itens[std::size_t(qtd_itens)]);
  buildTasks_.clear();
  dropPictures();
  qtd_itens = 0;
  qtd_fotos = 0;
  qtd_clips = 0;
  clips.clear();
}

void classroomObjs::ReloadImages() {
  InsereItensUser(int(Name.size()));
  InsertDefaultItens();
  InsertPlusBtn();
  realinhaFotos();
  setLoading(false);
}

// --- leaving -----------------------------------------------------------------

void classroomObjs::ChangeSAVEData(const QString& scene) {
  if (!Functions) return;
  DataModel& m = appState();
  booking::addRule(*Functions, cardTimeCounter(m, id), m.mv_feitas, scene);
}

void classroomObjs::GotoVocabulary() {
  setLoading(true);
  ChangeSAVEData(QStringLiteral("myvocabulary"));
}

void classroomObjs::GotoMenu() {
  setLoading(true);
  ChangeSAVEData(QStringLiteral("menu"));
}

}  // namespace facets
