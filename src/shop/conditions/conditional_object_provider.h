/*
 * Gives providers their two events: subclasses raise the protected ones, while listeners reach
 * them only through the public subscribe calls. Init stays abstract, so a concrete provider has to
 * supply it.
 */
#pragma once

#include "core/context/disposable_list.h"
#include "shop/conditions/condition_status.h"

namespace zavudu {

/// The events of a provider, for the classes that implement one.
class ConditionalObjectProvider : public DisposableList, public IConditionalObjectProvider {
 public:
  Subscription SubscribeActivated(ConditionalObjectActivatedHandler handler) override {
    return Activated.Subscribe(std::move(handler));
  }
  Subscription SubscribeDeactivated(ConditionalObjectDeactivatedHandler handler) override {
    return Deactivated.Subscribe(std::move(handler));
  }

 protected:
  Event<int32_t, const std::any&, const ConditionalObjectFulfilledHandler&> Activated;
  Event<int32_t> Deactivated;
};

}  // namespace zavudu
