#pragma once

#include "core/context/disposable_list.h"

namespace zavudu {

struct UIHeroSelectionHierarchy;

/// The punch of an upgrade: the buy buttons, then the level and, on a new rank, the rank icon.
class UIHeroSelectionAnimator final : public DisposableList {
 public:
  explicit UIHeroSelectionAnimator(UIHeroSelectionHierarchy& hierarchy);

  /// Scales back to 1 and hides the effects.
  void Reset();
  /// Runs `callback` 0.5 s later. A new upgrade does not stop one already running.
  void PlayUpgrade(bool rankChanged, Action callback);

 private:
  Ref<UIHeroSelectionHierarchy> hierarchy_;
};

}  // namespace zavudu
