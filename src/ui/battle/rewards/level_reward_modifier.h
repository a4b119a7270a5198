#pragma once

#include <cstdint>
#include <string>

#include "core/ownership.h"
#include "tables/levels/chapter_tables.h"

namespace engine {
class Text;
}

namespace zavudu {

struct UILabeledButton;
struct UILevelRewardMultiplierAdsButtonHierarchy;

/// The buttons of a claim block, as the screen hands them over.
struct LevelClaimButtons {
  Ref<UILabeledButton> claimButton;
  /// "No thanks"; may be empty.
  Ref<UILabeledButton> claimAdditionalButton;
  /// May be empty.
  Ref<UILevelRewardMultiplierAdsButtonHierarchy> multiplierAdsButton;
};

/// What a claim block offers for a rewarded ad.
struct Modifier {
  std::string ToString() const { return std::to_string(value); }

  /// The multiplier, 1 when nothing is offered; for the two fixed kinds, a "money_batch" id.
  int32_t value = 1;
  ShowAfterLevel type = ShowAfterLevel::None;
  /// The multiplier that the booster wheel settled on.
  int32_t adBoosterModifier = 0;
};

}  // namespace zavudu
