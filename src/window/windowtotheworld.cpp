#include "window/windowtotheworld.h"

#include "core/booking.h"
#include "core/cues.h"
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/stage.h"
#include "window/pure/lesson.h"

#include <span>

namespace facets {
namespace {

QString numbered(const char* stem, int n) { return QLatin1String(stem) + QString::number(n); }

lesson::Point toPoint(QPointF p) { return {p.x(), p.y()}; }
QPointF toQt(lesson::Point p) { return {p.x, p.y}; }

}  // namespace

windowtotheworld::windowtotheworld(QObject* parent) : Behaviour(parent), ultima_rotacao(appState().ultima_rotacao) {}

windowtotheworld::~windowtotheworld() = default;

void windowtotheworld::start() {
  for (int k = 0; k < 4; ++k) {
    botoesGRP[std::size_t(k)] = object(numbered("botoesGRP", k + 1));
    MyFoto[std::size_t(k)] = object(numbered("MyFoto", k + 1));
    Slots[std::size_t(k)] = object(numbered("Slots", k + 1));
  }
  for (int k = 0; k < 8; ++k) Activities[std::size_t(k)] = object(numbered("Activity", k + 1));
  for (int k = 0; k < 17; ++k) Myswitch[std::size_t(k)] = object(numbered("Myswitch", k + 1));
  videoObj = object(QStringLiteral("videoObj"));
  selos = object(QStringLiteral("selos"));
  jaGanhei = object(QStringLiteral("jaGanhei"));
  jaGanhei2 = object(QStringLiteral("jaGanhei2"));
  Activity = object(QStringLiteral("Activity"));
  Fotos = object(QStringLiteral("Fotos"));
  lista = object(QStringLiteral("lista"));
  lista2 = object(QStringLiteral("lista2"));
  filtro = object(QStringLiteral("filtro"));
  MyPhoto = object(QStringLiteral("MyPhoto"));
  result_txt = object(QStringLiteral("result_txt"));
  Functions = component<FunctionsClass>();

  // 1. The board and the intro video; every other panel hidden.
  selos.show();
  videoObj.show();
  for (Node* n : {&MyPhoto, &jaGanhei, &jaGanhei2, &Fotos, &Activity}) n->hide();
  for (Node& a : Activities) a.hide();
  // 2.
  ultima_rotacao = appState().ultima_rotacao;
  // 3.
  AcertaSelos();
  // 4.
  const QSize size = Stage::instance() ? Stage::instance()->screenSize() : QSize();
  adjustLayout(size.width(), size.height());
  // 5.
  captureStartPositions();
  // 6.
  if (!appState().my_photo.value_or("").empty()) restorePhoto();
}

void windowtotheworld::adjustLayout(int W, int H) {
  if (isTabletScreen(W, H)) {
    for (Node& f : MyFoto) {
      f.setScale(lesson::kTabletPictureScale);
      f.setPosition(toQt(lesson::tabletPictureMove(toPoint(f.position()), H)));
    }
    return;
  }
  for (Node& s : Slots) s.setPosition(toQt(lesson::phoneSlotsMove(toPoint(s.position()), H)));
  for (Node& group : botoesGRP) {
    for (int j = 1; j <= 5; ++j) {
      Node child = group.child(j);
      child.setPosition(toQt(lesson::phoneColumnMove(toPoint(child.position()), toPoint(group.child(j - 1).position()), H)));
    }
  }
  const auto rise = [](Node& list, int (*by)(int, int), int H) {
    for (int k = 0; k < list.childCount(); ++k) {
      const int dy = by(k, H);
      if (dy != 0) list.child(k).moveBy(0, dy);
    }
  };
  rise(lista, lesson::listaRise, H);
  rise(lista2, lesson::lista2Rise, H);
}

void windowtotheworld::captureStartPositions() {
  Node panel = Activities[3];
  panel.show();
  for (int k = 0; k < 6; ++k) st_btn[std::size_t(k)] = shownObject(QStringLiteral("btn_00%1").arg(k + 1)).position();
  panel.hide();
}

// --- the board and the parts -----------------------------------------------

void windowtotheworld::clickLabel1() {
  if (Functions) Functions->ChangeTimer();
  Activities[0].show();
}
void windowtotheworld::clickLabel2() {
  if (Functions) Functions->ChangeTimer();
  Activity.show();
}
void windowtotheworld::clickLabel3() {
  if (Functions) Functions->ChangeTimer();
  Activities[1].show();
}
void windowtotheworld::clickLabel4() {
  if (Functions) Functions->ChangeTimer();
  Activities[3].show();
}

void windowtotheworld::SkipVideo() { videoObj.hide(); }

void windowtotheworld::GotoFotos() {
  Activity.hide();
  Fotos.show();
}
void windowtotheworld::GoBackVideo() {
  Activity.show();
  Fotos.hide();
}
void windowtotheworld::gotoNextScreen() {
  Activities[1].hide();
  Activities[2].show();
  cues::play(cues::Cue::Page);
}
void windowtotheworld::gotoTela2() {
  Activities[3].hide();
  Activities[4].show();
  cues::play(cues::Cue::Page);
}
void windowtotheworld::gotoTela3() {
  Activities[4].hide();
  Activities[5].show();
  cues::play(cues::Cue::Page);
}
void windowtotheworld::gotoTela4() {
  Activities[5].hide();
  Activities[6].show();
  cues::play(cues::Cue::Page);
}

void windowtotheworld::gotoTela5() {
  Activities[6].hide();
  Activities[7].show();
  ok_4 = true;
  bookWin(appState().ww_tempoD, appState().ww_selo4);
  object(QStringLiteral("lesson_done")).setActive(lessonDone());
  cues::play(cues::Cue::Stamp);
}

bool windowtotheworld::lessonDone() {
  const DataModel& m = appState();
  return m.ww_selo1 && m.ww_selo2 && m.ww_selo3 && m.ww_selo4;
}

void windowtotheworld::celebrate(Node panel, int part) {
  panel.setProperty("stamp", part);
  panel.setProperty("lessonDone", lessonDone());
  panel.show();
  cues::play(cues::Cue::Stamp);
}

void windowtotheworld::bookWin(std::int32_t& counter, bool& stamp) {
  if (!Functions) {
    log::write(QStringLiteral("<facets>no screen services: the win is not booked"));
    return;
  }
  booking::replaceRule(*Functions, counter, stamp);
}

void windowtotheworld::Change_Switch(int n) {
  if (n < 1 || n > 17) return;
  Node mark = Myswitch[std::size_t(n - 1)].child(1);
  mark.setActive(!mark.shown());
}

bool windowtotheworld::quizRight(int first, const bool* key, int count) const {
  bool on[17] = {};
  for (int k = 0; k < count; ++k) on[k] = Myswitch[std::size_t(first - 1 + k)].child(1).shown();
  return lesson::quizRight(std::span<const bool>(on, std::size_t(count)), std::span<const bool>(key, std::size_t(count)));
}

void windowtotheworld::wrongAnswer(const char* line, int first, std::span<const bool> key) {
  log::write(QLatin1String(line));
  filtro.setParameter("alerta", 1);
  // The switches not as the key wants them are marked while the alert shows.
  for (std::size_t k = 0; k < key.size(); ++k) {
    Node sw = Myswitch[std::size_t(first - 1) + k];
    if (sw.child(1).shown() != key[k]) sw.setProperty("wrong", true);
  }
  cues::play(cues::Cue::Wrong);
  tasks().start(alertReset());
}

Task windowtotheworld::alertReset() {
  co_await seconds(1);
  filtro.setParameter("alerta", 0);
  for (Node& sw : Myswitch) sw.setProperty("wrong", false);
}

void windowtotheworld::checkBtn() {
  if (!quizRight(lesson::kQuiz1First, lesson::kQuiz1Key.data(), int(lesson::kQuiz1Key.size()))) {
    wrongAnswer("<facets>ERROU!", lesson::kQuiz1First, lesson::kQuiz1Key);
    return;
  }
  log::write(QStringLiteral("<facets>Acertou!!"));
  ok_1 = true;
  bookWin(appState().ww_tempoA, appState().ww_selo1);
  tasks().start(partExit(Activities[0], jaGanhei, 1));
}

void windowtotheworld::checkBtn2() {
  if (!quizRight(lesson::kQuiz2First, lesson::kQuiz2Key.data(), int(lesson::kQuiz2Key.size()))) {
    wrongAnswer("<facets>ERROU 0 2!", lesson::kQuiz2First, lesson::kQuiz2Key);
    return;
  }
  log::write(QStringLiteral("<facets>Acertou o 2!!"));
  ok_3 = true;
  bookWin(appState().ww_tempoC, appState().ww_selo3);
  tasks().start(partExit(Activities[1], jaGanhei2, 3));
}

Task windowtotheworld::partExit(Node panel, Node wonPanel, int part) {
  co_await nextFrame();
  selos.hide();
  celebrate(wonPanel, part);
  panel.hide();
}

void windowtotheworld::BackToGanhei() {
  jaGanhei2.hide();
  selos.show();
  Activities[1].show();
}

void windowtotheworld::BacktoMenu() {
  Activity.hide();
  for (Node& a : Activities) a.hide();
  Fotos.hide();
  selos.show();
  jaGanhei.hide();
  AcertaSelos();
}

void windowtotheworld::AcertaSelos() {
  const DataModel& m = appState();
  ok_1 = m.ww_selo1;
  ok_2 = m.ww_selo2;
  ok_3 = m.ww_selo3;
  ok_4 = m.ww_selo4;
  static const char* const lines[4] = {"<facets>ACERTEI O 1!", "<facets>ACERTEI O 2!", "<facets>completei o LEVEL 3",
                                       "<facets>ACERTEI O 4!"};
  const bool won[4] = {ok_1, ok_2, ok_3, ok_4};
  for (int k = 0; k < 4; ++k) {
    if (!won[k]) continue;
    selos.child(2 * k).hide();
    selos.child(2 * k + 1).show();
    log::write(QLatin1String(lines[k]));
  }
}

void windowtotheworld::GotoMenu() {
  log::write(QStringLiteral("<facets>VOLTEI PARA O MENU PRINCIPAL"));
  loadScreen(QStringLiteral("menu"));
}

std::string& windowtotheworld::slotEntry(int s) {
  switch (s) {
    case 1: return slot1_obj;
    case 2: return slot2_obj;
    default: return slot3_obj;
  }
}

// --- the reading links -------------------------------------------------------

QUrl windowtotheworld::linkOf(const QString& key) {
  const Config* settings = services().settings;
  const QString value = settings ? settings->value(key) : QString();
  if (!value.startsWith(QLatin1Char('/'))) return QUrl(value);
  QString base = settings->value(QStringLiteral("service/base_url"));
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  return QUrl(base + value);
}

void windowtotheworld::openLink(int n, const char* key) {
  const QUrl url = linkOf(QLatin1String(key));
  if (!url.isValid() || url.isEmpty()) {
    log::write(QStringLiteral("<facets>no address in the setting %1").arg(QLatin1String(key)));
    return;
  }
  // Taps on a link while its page is opening open it once.
  OneAtATime& opening = linkOpening_[std::size_t(n)];
  if (opening.busy()) {
    log::write(QStringLiteral("<facets>%1 is already opening").arg(url.toString()));
    return;
  }
  tasks().start(holdFor(opening.hold(), kBrowserOpening));
  services().browser->open(url);
}

void windowtotheworld::gotoGreen() { openLink(0, "lesson/school_tour"); }
void windowtotheworld::OpenLink1() { openLink(1, "lesson/camp_pictures"); }
void windowtotheworld::OpenLink2() { openLink(2, "lesson/camp_article"); }
void windowtotheworld::OpenLink3() { openLink(3, "lesson/camp_day"); }

}  // namespace facets
