#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The battle's developer switches and the developer methods of the mobs, damage and outcome.
void RegisterMobs(TypeRegistry& registry);

/// The scene components of the mobs that documents name: map points and mob placements.
void RegisterMobComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
