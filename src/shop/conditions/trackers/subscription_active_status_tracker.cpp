/*
 * Copies the static flag of the global subscription event into `status_` when that event is
 * raised, then publishes it; `Init` itself publishes nothing.
 */
#include "shop/conditions/trackers/subscription_active_status_tracker.h"

#include "core/context/context.h"
#include "shop/subscriptions/subscription_changed_event.h"

namespace zavudu {

void SubscriptionActiveStatusTracker::Init(Context& context) {
  context_ = &context;
  AddDisposable(context.events.Subscribe<SubscriptionChangedGlobalEvent>(this, [this] {
    status_ = SubscriptionChangedGlobalEvent::isSubscribed;
    Publish();
  }));
}

}  // namespace zavudu
