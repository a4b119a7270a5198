#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The screens of a level and their views.
void RegisterUiBattle(TypeRegistry& registry);
void RegisterUiBattleComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
