#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The shop, the offers, the conditions engine's trackers and providers, and subscriptions.
void RegisterShop(TypeRegistry& registry);
/// The views of the shop's widgets and screens, and of the header money.
void RegisterShopViews(engine::ComponentCatalog& catalog);

}  // namespace zavudu
