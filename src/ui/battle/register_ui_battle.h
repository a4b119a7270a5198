#pragma once

namespace engine {
class BehaviourCatalog;
class ComponentCatalog;
}  // namespace engine

namespace zavudu {

class TypeRegistry;

/// The screens of a level and their views.
void RegisterUiBattle(TypeRegistry& registry);
void RegisterUiBattleComponents(engine::ComponentCatalog& catalog);
/// The state that brings the hero line's screens up before a level.
void RegisterUiBattleTasks(engine::BehaviourCatalog& trees);

}  // namespace zavudu
