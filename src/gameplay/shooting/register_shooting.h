#pragma once

namespace engine {
class BehaviourCatalog;
class ComponentCatalog;
}  // namespace engine

namespace zavudu {

class TypeRegistry;

/// The battle's start-up add-ons and developer methods.
void RegisterShooting(TypeRegistry& registry);
/// The run-to-point states and their turning component.
void RegisterShootingComponents(engine::ComponentCatalog& components,
                                engine::BehaviourCatalog& trees);

}  // namespace zavudu
