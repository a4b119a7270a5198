#pragma once

#include "core/ownership.h"
#include "engine/math/color.h"

namespace engine {
class Text;
}

namespace zavudu {

struct LabelIconHierarchy;

/// Draws an item's price in red while the player cannot pay it, and in its label's own colour
/// otherwise, so that a buy button that would open the shop says so before it is tapped.
class PriceShortfallMark {
 public:
  /// Takes the label's colour of the moment as its own.
  explicit PriceShortfallMark(LabelIconHierarchy& price);
  /// Leaves a label that another part has given a colour of its own (the grey of a shop card's
  /// running wait) as it is.
  void Show(bool shortOfMoney);

 private:
  Ref<engine::Text> label_;
  engine::Color own_;
};

}  // namespace zavudu
