/*
 * Declares a tracker that keeps the last known subscription state, so that `Actualize` can repeat
 * it without a new event.
 */
#pragma once

#include "core/context/disposable_list.h"
#include "shop/conditions/condition_status.h"

namespace zavudu {

/// 1 while the subscription is active, as `SubscriptionChangedGlobalEvent` last said; 0 before.
class SubscriptionActiveStatusTracker final : public DisposableList,
                                              public IConditionStatusTracker {
 public:
  void Init(Context& context) override;
  // Before the first event this publishes 0. The entry id is ignored, as the state belongs to no
  // object.
  void Actualize(std::optional<int32_t>) override { Publish(); }
  Subscription SubscribeStatusChanged(ConditionStatusHandler handler) override {
    return StatusChanged.Subscribe(std::move(handler));
  }
  std::string GetObjectName(int32_t) override { return {}; }

 private:
  void Publish() { StatusChanged.SafeInvoke(ConditionStatusChangedArgs(status_ ? 1 : 0)); }

  Event<const ConditionStatusChangedArgs&> StatusChanged;
  Context* context_ = nullptr;
  // Written only by the event callback set up in `Init`.
  bool status_ = false;
};

}  // namespace zavudu
