#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The item windows, which find their views under the level's screens.
void RegisterItemWindows(TypeRegistry& registry);
void RegisterItemWindowViews(engine::ComponentCatalog& catalog);

}  // namespace zavudu
