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

/// What drives a level's services, which the mobs and shooting folders implement: the reward
/// trackers, the objects made in every level, the scene's developer methods, and the tasks of
/// in-level flow and level end.
void RegisterLevelFlow(TypeRegistry& registry);
void RegisterLevelFlowTasks(engine::BehaviourCatalog& trees);

}  // namespace zavudu
