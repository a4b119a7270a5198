#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// Adds this folder's add-on, developer switches and developer methods.
void RegisterCore(TypeRegistry& registry);

/// Adds the components of this folder that scenes and templates may name.
void RegisterCoreComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
