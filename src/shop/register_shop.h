#pragma once

namespace zavudu {

class TypeRegistry;

/// The shop, the offers, the conditions engine's trackers and providers, and subscriptions.
void RegisterShop(TypeRegistry& registry);

}  // namespace zavudu
