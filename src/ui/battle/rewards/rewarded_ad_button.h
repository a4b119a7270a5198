#pragma once

#include <string>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "core/events/subscription.h"

namespace engine {
class Button;
}

namespace zavudu {

class Context;

/// A button on the actions bus that shows a rewarded ad of its placement and runs `onRewarded`
/// when the ad pays. A press locks it; only one reward is pending at a time, and an ad closed
/// without reward unlocks it and pays nothing. Ad tickets are not kept here, so every press is an
/// ad.
class RewardedAdButton final : public DisposableList {
 public:
  RewardedAdButton(engine::Button& button, Context& context, Action onRewarded,
                   std::string placement);

  void SetLocked(bool locked);
  bool Locked() const { return locked_; }
  const std::string& Placement() const { return placement_; }

  /// Runs on a press, before the ad.
  Event<> Clicked;

 private:
  void HandleClick();
  void HandleRewarded();
  void HandleClosed();
  void EndPendingAd();

  Ref<engine::Button> button_;
  Context& context_;
  Action onRewarded_;
  std::string placement_;
  Subscription rewardedSubscription_;
  Subscription closedSubscription_;
  bool locked_ = false;
};

}  // namespace zavudu
