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

// Every name the layout binds has a value from the start: the board shown,
// every panel hidden.
windowtotheworld::windowtotheworld(QObject* parent) : Behaviour(parent), ultima_rotacao(appState().ultima_rotacao) {
  for (const char* name : {"selos", "MyPhoto", "jaGanhei", "jaGanhei2", "Fotos", "Activity", "lesson_done"})
    shown_.insert(QLatin1String(name), false);
  for (int k = 1; k <= 8; ++k) shown_.insert(numbered("Activity", k), false);
  shown_.insert(QStringLiteral("selos"), true);
}

windowtotheworld::~windowtotheworld() = default;

void windowtotheworld::start() {
  for (int k = 0; k < 4; ++k) {
    botoesGRP[std::size_t(k)] = object(numbered("botoesGRP", k + 1));
    MyFoto[std::size_t(k)] = object(numbered("MyFoto", k + 1));
    Slots[std::size_t(k)] = object(numbered("Slots", k + 1));
  }
  videoObj = object(QStringLiteral("videoObj"));
  lista = object(QStringLiteral("lista"));
  lista2 = object(QStringLiteral("lista2"));
  MyPhoto = object(QStringLiteral("MyPhoto"));
  Functions = component<FunctionsClass>();

  // 1. The board and the intro video; every other panel hidden.
  setShown(QStringLiteral("selos"), true);
  videoObj.show();
  for (const char* name : {"MyPhoto", "jaGanhei", "jaGanhei2", "Fotos", "Activity"}) setShown(QLatin1String(name), false);
  for (int k = 1; k <= 8; ++k) setShown(numbered("Activity", k), false);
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
  setShown(QStringLiteral("Activity4"), true);
  for (int k = 0; k < 6; ++k) st_btn[std::size_t(k)] = shownObject(QStringLiteral("btn_00%1").arg(k + 1)).position();
  setShown(QStringLiteral("Activity4"), false);
}

// --- what the layout shows ---------------------------------------------------

void windowtotheworld::setShown(const QString& name, bool on) {
  const auto at = shown_.find(name);
  if (at == shown_.end()) {
    log::write(QStringLiteral("<facets>the lesson shows no %1").arg(name));
    return;
  }
  if (at->toBool() == on) return;
  *at = on;
  emit shownChanged();
}

namespace {

template <std::size_t N>
QVariantList listOf(const std::array<bool, N>& flags) {
  QVariantList out;
  out.reserve(qsizetype(N));
  for (bool f : flags) out.append(f);
  return out;
}

}  // namespace

QVariantList windowtotheworld::stamps() const { return listOf(stampShown_); }
QVariantList windowtotheworld::switchesOn() const { return listOf(switchOn_); }
QVariantList windowtotheworld::switchesWrong() const { return listOf(switchWrong_); }

void windowtotheworld::setAlert(bool on) {
  if (alert_ == on) return;
  alert_ = on;
  emit alertChanged();
}

void windowtotheworld::setFitting(int n) {
  if (fitting_ == n) return;
  fitting_ = n;
  emit fittingChanged();
}

void windowtotheworld::setPhotoNote(const QString& note) {
  if (photoNote_ == note) return;
  photoNote_ = note;
  emit photoNoteChanged();
}

// --- the board and the parts -----------------------------------------------

void windowtotheworld::clickLabel1() {
  if (Functions) Functions->ChangeTimer();
  setShown(QStringLiteral("Activity1"), true);
}
void windowtotheworld::clickLabel2() {
  if (Functions) Functions->ChangeTimer();
  setShown(QStringLiteral("Activity"), true);
}
void windowtotheworld::clickLabel3() {
  if (Functions) Functions->ChangeTimer();
  setShown(QStringLiteral("Activity2"), true);
}
void windowtotheworld::clickLabel4() {
  if (Functions) Functions->ChangeTimer();
  setShown(QStringLiteral("Activity4"), true);
}

void windowtotheworld::SkipVideo() { videoObj.hide(); }

void windowtotheworld::GotoFotos() {
  setShown(QStringLiteral("Activity"), false);
  setShown(QStringLiteral("Fotos"), true);
}
void windowtotheworld::GoBackVideo() {
  setShown(QStringLiteral("Activity"), true);
  setShown(QStringLiteral("Fotos"), false);
}

void windowtotheworld::turnPage(int from, int to) {
  setShown(numbered("Activity", from), false);
  setShown(numbered("Activity", to), true);
}

void windowtotheworld::gotoNextScreen() {
  turnPage(2, 3);
  cues::play(cues::Cue::Page);
}
void windowtotheworld::gotoTela2() {
  turnPage(4, 5);
  cues::play(cues::Cue::Page);
}
void windowtotheworld::gotoTela3() {
  turnPage(5, 6);
  cues::play(cues::Cue::Page);
}
void windowtotheworld::gotoTela4() {
  turnPage(6, 7);
  cues::play(cues::Cue::Page);
}

void windowtotheworld::gotoTela5() {
  turnPage(7, 8);
  ok_4 = true;
  bookWin(appState().ww_tempoD, appState().ww_selo4);
  setShown(QStringLiteral("lesson_done"), lessonDone());
  cues::play(cues::Cue::Stamp);
}

bool windowtotheworld::lessonDone() {
  const DataModel& m = appState();
  return m.ww_selo1 && m.ww_selo2 && m.ww_selo3 && m.ww_selo4;
}

void windowtotheworld::celebrate(const QString& panel, int part) {
  wonStamp_ = part;
  wonLesson_ = lessonDone();
  emit wonChanged();
  setShown(panel, true);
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
  switchOn_[std::size_t(n - 1)] = !switchOn_[std::size_t(n - 1)];
  emit switchesChanged();
}

bool windowtotheworld::quizRight(int first, std::span<const bool> key) const {
  return lesson::quizRight(std::span<const bool>(switchOn_).subspan(std::size_t(first - 1), key.size()), key);
}

void windowtotheworld::wrongAnswer(const char* line, int first, std::span<const bool> key) {
  log::write(QLatin1String(line));
  setAlert(true);
  // The switches not as the key wants them are marked while the alert shows.
  for (std::size_t k = 0; k < key.size(); ++k) {
    const std::size_t at = std::size_t(first - 1) + k;
    if (switchOn_[at] != key[k]) switchWrong_[at] = true;
  }
  emit switchesChanged();
  cues::play(cues::Cue::Wrong);
  tasks().start(alertReset());
}

Task windowtotheworld::alertReset() {
  co_await seconds(1);
  setAlert(false);
  switchWrong_.fill(false);
  emit switchesChanged();
}

void windowtotheworld::checkBtn() {
  if (!quizRight(lesson::kQuiz1First, lesson::kQuiz1Key)) {
    wrongAnswer("<facets>ERROU!", lesson::kQuiz1First, lesson::kQuiz1Key);
    return;
  }
  log::write(QStringLiteral("<facets>Acertou!!"));
  ok_1 = true;
  bookWin(appState().ww_tempoA, appState().ww_selo1);
  tasks().start(partExit(QStringLiteral("Activity1"), QStringLiteral("jaGanhei"), 1));
}

void windowtotheworld::checkBtn2() {
  if (!quizRight(lesson::kQuiz2First, lesson::kQuiz2Key)) {
    wrongAnswer("<facets>ERROU 0 2!", lesson::kQuiz2First, lesson::kQuiz2Key);
    return;
  }
  log::write(QStringLiteral("<facets>Acertou o 2!!"));
  ok_3 = true;
  bookWin(appState().ww_tempoC, appState().ww_selo3);
  tasks().start(partExit(QStringLiteral("Activity2"), QStringLiteral("jaGanhei2"), 3));
}

Task windowtotheworld::partExit(QString panel, QString wonPanel, int part) {
  co_await nextFrame();
  setShown(QStringLiteral("selos"), false);
  celebrate(wonPanel, part);
  setShown(panel, false);
}

void windowtotheworld::BackToGanhei() {
  setShown(QStringLiteral("jaGanhei2"), false);
  setShown(QStringLiteral("selos"), true);
  setShown(QStringLiteral("Activity2"), true);
}

void windowtotheworld::BacktoMenu() {
  setShown(QStringLiteral("Activity"), false);
  for (int k = 1; k <= 8; ++k) setShown(numbered("Activity", k), false);
  setShown(QStringLiteral("Fotos"), false);
  setShown(QStringLiteral("selos"), true);
  setShown(QStringLiteral("jaGanhei"), false);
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
  for (std::size_t k = 0; k < 4; ++k) {
    if (!won[k]) continue;
    stampShown_[k] = true;
    log::write(QLatin1String(lines[k]));
  }
  emit stampsChanged();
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
