#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// Adds this folder's animator factories, settings and developer tools.
void RegisterAnimation(TypeRegistry& registry);
void RegisterAnimationComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
