#pragma once

namespace engine {
class BehaviourCatalog;
class ComponentCatalog;
}  // namespace engine

namespace zavudu {

class TypeRegistry;

/// The city income's start-up, the city's level provider, its level-context services and its
/// developer methods.
void RegisterCity(TypeRegistry& registry);
/// The city's scene components and the tasks of the city's trees.
void RegisterCityComponents(engine::ComponentCatalog& catalog, engine::BehaviourCatalog& trees);

}  // namespace zavudu
