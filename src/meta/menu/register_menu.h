#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The main menu's model and the badge providers of its tabs.
void RegisterMenu(TypeRegistry& registry);
/// The views of the tab bars and of the item stats.
void RegisterMenuComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
