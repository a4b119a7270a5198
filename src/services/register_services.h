#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// Adds the plug-in loaders, player settings, switches and developer methods of the services.
void RegisterServices(TypeRegistry& registry);
void RegisterServiceComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
