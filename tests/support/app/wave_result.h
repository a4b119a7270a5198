#pragma once

#include "engine/ui/controls/button.h"
#include "support/app/reachable.h"
#include "ui/battle/chests/ui_three_chests.h"
#include "ui/battle/result/ui_wave_complete.h"

namespace zavudu::testing {

/// The plain claim of the wave's result screen when a finger reaches it: the claim button, or
/// "no, thanks" beside an ad; null otherwise.
inline engine::Button* ClaimButton(const UIWaveCompleteHierarchy& result) {
  for (const Ref<UILabeledButton>& button : {result.claimButton, result.claimAdditionalButton})
    if (Reachable(button)) return button->Button.Get();
  return nullptr;
}

/// Whether a finger reaches a chest of the result screen that opens free.
inline bool AnyFreeChest(const UIWaveCompleteHierarchy& result) {
  if (!result.chests) return false;
  for (const auto& chest : result.chests->items)
    if (chest && Reachable(chest->freeButton)) return true;
  return false;
}

}  // namespace zavudu::testing
