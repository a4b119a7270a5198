#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// Adds this folder's tables, settings and developer tools.
void RegisterAssets(TypeRegistry& registry);
/// Adds this folder's components.
void RegisterAssetsComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
