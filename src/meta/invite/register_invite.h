#pragma once

namespace engine {
class BehaviourCatalog;
class ComponentCatalog;
}  // namespace engine

namespace zavudu {

class TypeRegistry;

/// The invitation screen and what follows a won level.
void RegisterInvite(TypeRegistry& registry);
void RegisterInviteComponents(engine::ComponentCatalog& catalog, engine::BehaviourCatalog& trees);

}  // namespace zavudu
