#pragma once

namespace engine {
class BehaviourCatalog;
}

namespace zavudu {

/// The tasks of the mobs' behaviour trees.
void RegisterAiTasks(engine::BehaviourCatalog& catalog);

}  // namespace zavudu
