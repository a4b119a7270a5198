#pragma once

namespace engine {
class BehaviourCatalog;
class ComponentCatalog;
}  // namespace engine

namespace zavudu {

class TypeRegistry;

/// The levels providers, the main game settings and the reward trackers.
void RegisterStates(TypeRegistry& registry);

/// The context holder, the variable types of the game's trees and the tasks that need no level
/// services: variables, start-up, contexts and level loading.
void RegisterStateComponents(engine::ComponentCatalog& components, engine::BehaviourCatalog& trees);

/// The tasks that drive a level's services: in-level flow and level end.
void RegisterLevelFlowTasks(engine::BehaviourCatalog& trees);

}  // namespace zavudu
