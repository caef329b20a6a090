#pragma once
// CriaImagens: the picture carousel of part B. A strip of the 23 pictures in
// a random order scrolls to the left; a right picture tapped is masked, a
// wrong one stops the strip for 0.4 s; eleven right pictures win the part at
// the next frame step. A picture found counts once.
#include <QtQml/qqmlregistration.h>
#include <array>
#include <vector>

#include "platform/behaviour.h"
#include "window/pure/carousel.h"

namespace facets {

class FunctionsClass;
class windowtotheworld;

class CriaImagens : public facets::Behaviour {
  Q_OBJECT
  QML_ELEMENT
  // How many of the right pictures are found, at most all of them.
  Q_PROPERTY(int found READ found NOTIFY foundChanged)
 public:
  using Behaviour::Behaviour;

  std::array<Node, carousel::kPictures> img;
  std::array<Node, carousel::kPictures> msk;
  Node imgGrp;
  Node GRP_Array;
  Node mask_foto;
  int validouTodas = 0;
  int final = 0;
  bool PauseGame = false;
  int num = 0;
  std::vector<int> ListA;
  std::vector<int> FCertas;
  Node anim1;
  int speed = carousel::kStartSpeed;
  int speed_antes = 0;
  float scale = 1;
  int img_Esq = 0, img_Dir = 0;
  int pos_ini = carousel::kStartPosIni;
  std::vector<double> Posicoes;
  Node anim;
  windowtotheworld* ww = nullptr;       // the lesson controller of the screen
  FunctionsClass* Functions = nullptr;  // and its services object

  void start() override;
  void update(float dt) override;

  // A tap on the copy in slot i of picture a.
  Q_INVOKABLE void SelecionaFoto(int a, int i);

  int found() const;

  bool built() const { return built_; }
  // The spacing S of this build, in the screen's pixels.
  float spacing() const { return spacing_; }
  // The screen's pixels per window pixel: the strip's figures are the
  // screen's, its pictures are placed in the window.
  double pixelRatio() const { return pixelRatio_; }

 private:
  void build();
  void win();
  // The alert over the screen (the lesson controller's).
  void alert(bool on);
  Task showMask(int i);
  Task resume();
  Task winExit();

  bool built_ = false;
  float spacing_ = 0;
  double pixelRatio_ = 1;

 signals:
  void foundChanged();
};

}  // namespace facets
