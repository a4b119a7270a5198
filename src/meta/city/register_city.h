#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The city income's start-up and the city's level provider.
void RegisterCity(TypeRegistry& registry);
/// The city's scene components.
void RegisterCityComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
