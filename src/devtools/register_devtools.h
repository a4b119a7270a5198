#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The console's argument inputs, its developer methods and those of the level and
/// starting-character tools.
void RegisterDevtools(TypeRegistry& registry);
void RegisterDevtoolsComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
