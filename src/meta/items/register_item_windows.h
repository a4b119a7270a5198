#pragma once

namespace engine {
class BehaviourCatalog;
class ComponentCatalog;
}  // namespace engine

namespace zavudu {

class TypeRegistry;

/// The item windows, which find their views under the level's screens, and their game state.
void RegisterItemWindows(TypeRegistry& registry);
void RegisterItemWindowComponents(engine::ComponentCatalog& catalog,
                                  engine::BehaviourCatalog& trees);

}  // namespace zavudu
