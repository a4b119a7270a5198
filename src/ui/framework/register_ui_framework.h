/*
 * Declares the two calls that register the UI framework's types and components.
 */
#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

void RegisterUiFramework(TypeRegistry& registry);
void RegisterUiFrameworkComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
