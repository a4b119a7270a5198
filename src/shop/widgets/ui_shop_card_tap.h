#pragma once

#include "core/ownership.h"
#include "engine/ui/input/control.h"

namespace engine {
class Button;
}  // namespace engine

namespace zavudu {

/// On a shop card sold for money: a tap on the card, away from its price button, tells a player
/// short of money so, as that button does, but never buys. A drag over the card still scrolls the
/// list, and a button out of use refuses the tap as its own.
class UIShopCardTap final : public engine::Control {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void OnPointerClick(const engine::PointerEvent& event) override;

  Ref<engine::Button> button_;
};

}  // namespace zavudu
