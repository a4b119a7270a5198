#pragma once

#include "core/registry/executor_addon.h"

namespace zavudu {

/// The subscription's place among the start-up add-ons. Its steps do nothing: the subscription's
/// state is read from the store and the model by `ZavuduSubscriptionController` in each level.
class ZavuduSubscriptionsAddon final : public ExecutorAddon {};

}  // namespace zavudu
