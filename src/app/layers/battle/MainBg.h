// The battle's background: up to three layers of pictures that slide down at their own speeds, paused or not.
#pragma once

#include "app/layers/common/Layer.h"

namespace zenith {

class MainBg : public Layer {
 public:
  // Scenes are numbered 1 to 7.
  MainBg(MyApp& app, int scene);

  static std::string backImageOf(int scene);
  static std::string sheetOf(int scene);

 private:
  enum class Across { Centre, Anywhere };

  // How the sprites of one layer move. Lengths are points, the speed is points a step.
  struct Belt {
    int z = 0;
    float speed = 0;
    float spacing = 0;
    Across across = Across::Centre;
    int reentrySpacings = 1;  // How far up a sprite goes when it has left at the bottom.
  };
  struct Piece {
    Sprite* sprite = nullptr;
    Belt belt;
  };

  void addBackImages(int scene, float speed);
  void addOrbit();
  void addPieces(const Belt& belt, const std::vector<std::string>& frames);
  float drawX(const Belt& belt);
  void scroll();

  std::vector<Piece> pieces_;
};

}  // namespace zenith
