#pragma once

namespace engine {
class BehaviourCatalog;
}

namespace zavudu {

class TypeRegistry;

/// The developer methods of the fighting.
void RegisterAi(TypeRegistry& registry);
/// The tasks of the mobs' behaviour trees.
void RegisterAiTasks(engine::BehaviourCatalog& catalog);

}  // namespace zavudu
