#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

/// The scene components of the mobs that documents name: map points and mob placements.
void RegisterMobComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
