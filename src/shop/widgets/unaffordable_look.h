#pragma once

#include <vector>

#include "core/ownership.h"
#include "engine/render/material.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace zavudu {

struct LabelIconHierarchy;

/// Draws a money button grey, with its currency's icon, while the player cannot pay its price, as a
/// button that is not available now; its price in red says what is short. It stays tappable: a tap
/// still says which money is missing and opens the shop at it. A button that a running wait has
/// locked is left to the wait, which draws it grey as well and gives it back its look as it ends.
class UnaffordableLook {
 public:
  /// Takes the face's and the icon's materials of the moment as their own.
  UnaffordableLook(engine::Button& button, LabelIconHierarchy* price);
  void Show(bool shortOfMoney);

 private:
  struct Part {
    Ref<engine::Graphic> graphic;
    engine::Asset<engine::Material> own;
  };

  Ref<engine::Button> button_;
  std::vector<Part> parts_;
};

}  // namespace zavudu
