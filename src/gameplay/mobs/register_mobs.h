#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

/// The scene components of the mobs: map points, mob placements and the handle on a loaded rig.
void RegisterMobComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
