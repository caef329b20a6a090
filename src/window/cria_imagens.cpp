#include "window/cria_imagens.h"

#include <QQuickWindow>
#include <cmath>

#include "core/booking.h"
#include "core/cues.h"
#include "core/functions_class.h"
#include "core/pure/data_model.h"
#include "platform/log.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "window/pure/lesson.h"
#include "window/windowtotheworld.h"

namespace facets {

void CriaImagens::start() {
  imgGrp = object(QStringLiteral("imgGrp"));
  GRP_Array = object(QStringLiteral("GRP_Array"));
  mask_foto = object(QStringLiteral("mask_foto"));
  anim1 = object(QStringLiteral("anim1"));
  ww = component<windowtotheworld>();
  Functions = component<FunctionsClass>();
}

void CriaImagens::build() {
  built_ = true;
  // The figures are the screen's own pixels; the window's are fewer on a
  // dense screen.
  const QSize window = Stage::instance() ? Stage::instance()->screenSize() : QSize();
  pixelRatio_ = Stage::instance() ? std::max(1.0, Stage::instance()->window().devicePixelRatio()) : 1.0;
  const int W = int(std::lround(window.width() * pixelRatio_)), H = int(std::lround(window.height() * pixelRatio_));
  // 1.
  ListA.clear();
  for (int k = 0; k < carousel::kPictures; ++k) ListA.push_back(k);
  FCertas.assign(carousel::kRight.begin(), carousel::kRight.end());
  // 2.
  const bool tablet = isTabletScreen(window.width(), window.height());
  if (tablet) {
    imgGrp.moveBy(0, 200 / pixelRatio_);
  } else {
    GRP_Array.setScale(carousel::kPhoneScale);
    scale = carousel::kPhoneScale;
  }
  spacing_ = carousel::spacing(W, scale);
  // 3.
  Node strip = object(QStringLiteral("IMG_array"));
  for (int i = 0; i < carousel::kPictures; ++i) {
    num = services().random->range(0, int(ListA.size()));
    num = std::clamp(num, 0, int(ListA.size()) - 1);
    QPointF at(carousel::kStartX, H / 2 - 200);
    if (tablet) {
      at = QPointF(carousel::kStartX, H / 2 - 300);
      log::write(QStringLiteral("IPAD"));
    }
    Node copy = imgGrp.child(ListA[std::size_t(num)]).instantiate(Node(), at / pixelRatio_);
    copy.setRotation(0);
    img[std::size_t(i)] = copy;
    if (i > 0) {
      const QPointF before = img[std::size_t(i - 1)].position();
      copy.setPosition({before.x() + spacing_ / pixelRatio_, before.y()});
    }
    copy.setParent(strip);
    copy.setName(QStringLiteral("img") + QString::number(i));
    copy.setScale(1);
    copy.setProperty("controller", anim1.name());
    copy.show();
    const int a = ListA[std::size_t(num)];
    copy.onClicked(this, [this, a, i] { SelecionaFoto(a, i); });
    ListA.erase(ListA.begin() + num);
    log::write(QStringLiteral("coloquei a img ") + QString::number(i));
  }
  // 4. and 5.
  speed = carousel::speed(W);
  pos_ini = carousel::firstThreshold(W);
}

int CriaImagens::found() const { return std::min(validouTodas, carousel::kRightCount); }

void CriaImagens::alert(bool on) {
  if (ww) ww->setAlert(on);
}

void CriaImagens::update(float dt) {
  (void)dt;
  // The strip runs only while its panel is shown; it is built the first time.
  if (!host().shown()) return;
  if (!built_) {
    build();
    return;
  }
  // 1.
  Posicoes.assign(img.size(), 0);
  for (std::size_t k = 0; k < img.size(); ++k) Posicoes[k] = img[k].position().x();
  std::tie(img_Esq, img_Dir) = carousel::ends(Posicoes);
  // 2.
  const QSize window = Stage::instance() ? Stage::instance()->screenSize() : QSize();
  const int W = int(std::lround(window.width() * pixelRatio_));
  if (carousel::recycles(GRP_Array.position().x() * pixelRatio_, pos_ini)) {
    pos_ini = carousel::nextThreshold(pos_ini, W);
    const QPointF right = img[std::size_t(img_Dir)].position();
    const QPointF to(right.x() + spacing_ / pixelRatio_, right.y());
    img[std::size_t(img_Esq)].setPosition(to);
    if (msk[std::size_t(img_Esq)]) msk[std::size_t(img_Esq)].setPosition(to);
  }
  // 3.
  if (PauseGame || final == 1) return;
  // 4. A count carried past eleven ends the game the same way.
  if (validouTodas >= carousel::kRightCount) {
    win();
    return;
  }
  // 5.
  GRP_Array.moveBy(speed / pixelRatio_, 0);
}

void CriaImagens::SelecionaFoto(int a, int i) {
  if (i < 0 || i >= carousel::kPictures) return;
  bool right = false;
  for (int f : FCertas) {
    if (f != a) continue;
    right = true;
    // A picture already found shows its tick at once and counts no more.
    if (msk[std::size_t(i)]) {
      msk[std::size_t(i)].show();
      continue;
    }
    log::write(QStringLiteral("CERTA!"));
    Node picture = img[std::size_t(i)];
    picture.setProperty("someAnima", picture.property("someAnima").toInt() + 1);
    anim = picture;
    ++validouTodas;
    Node mask = mask_foto.instantiate(Node(), picture.position());
    mask.setRotation(0);
    mask.setParent(object(QStringLiteral("IMG_array")));
    mask.hide();
    mask.setScale(1);
    msk[std::size_t(i)] = mask;
    tasks().start(showMask(i));
    emit foundChanged();
    cues::play(cues::Cue::Right);
  }
  if (!right && !PauseGame) {
    log::write(QStringLiteral("ERRO"));
    PauseGame = true;
    alert(true);
    speed_antes = speed;
    speed = 0;
    tasks().start(resume());
    cues::play(cues::Cue::Wrong);
  }
}

Task CriaImagens::showMask(int i) {
  co_await seconds(0.4);
  msk[std::size_t(i)].show();
  log::write(QStringLiteral("SHOW MASK"));
}

Task CriaImagens::resume() {
  co_await seconds(0.4);
  speed = speed_antes;
  alert(false);
  PauseGame = false;
  log::write(QStringLiteral("ERRO HERE!!! <<<<<<<<<<<<<<<<<"));
}

void CriaImagens::win() {
  log::write(QStringLiteral("########################"));
  log::write(QStringLiteral("FIM!"));
  final = 1;
  if (ww) ww->ok_2 = true;
  // Booked as the lesson's other parts, but the timer runs on.
  if (Functions)
    booking::replaceRule(*Functions, appState().ww_tempoB, appState().ww_selo2, false);
  else
    log::write(QStringLiteral("<facets>no screen services: the win is not booked"));
  log::write(QStringLiteral("GANHEI o 2! ->") + ((ww ? ww->ok_2 : true) ? QStringLiteral("True") : QStringLiteral("False")));
  tasks().start(winExit());
}

Task CriaImagens::winExit() {
  co_await seconds(1);
  if (!ww) co_return;
  ww->setShown(QStringLiteral("selos"), false);
  ww->celebrate(QStringLiteral("jaGanhei"), 2);
  ww->setShown(host().name(), false);
}

}  // namespace facets
