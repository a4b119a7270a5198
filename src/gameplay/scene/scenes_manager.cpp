#include "gameplay/scene/scenes_manager.h"

#include "core/tasks/abstract_task_queue.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

void ScenesManager::LoadScene(const LevelSceneEntry& scene, ITaskQueue& queue, Action then) {
  std::string name = scene.SceneName;
  // Scenes from biome bundles need the files manager; until a bundle is requested here every scene
  // is found by name among the application's own.
  if (name.starts_with('#')) name.erase(0, 1);
  if (autoUnload) Unload(true);
  queue.Add(this, [this, name] { LoadByName(name); });
  if (then) queue.Add(std::move(then));
}

void ScenesManager::LoadByName(std::string name) {
  auto& scenes = engine::Get<engine::Scenes>();
  engine::Scene& loaded = scenes.Load(name, engine::LoadMode::Additive);
  scenes.SetActive(loaded);
  loadedScenes_.emplace_back(loaded);
}

void ScenesManager::Unload(bool all) {
  auto& scenes = engine::Get<engine::Scenes>();
  const size_t count =
      all || loadedScenes_.empty() ? loadedScenes_.size() : loadedScenes_.size() - 1;
  for (size_t index = count; index-- > 0;)
    if (loadedScenes_[index]) scenes.UnloadAsync(*loadedScenes_[index]);
  loadedScenes_.erase(loadedScenes_.begin(), loadedScenes_.begin() + static_cast<long>(count));
}

void ScenesManager::OnDispose() {
  auto& scenes = engine::Get<engine::Scenes>();
  for (const Ref<engine::Scene>& scene : loadedScenes_)
    if (scene) scenes.Unload(*scene);
  loadedScenes_.clear();
}

}  // namespace zavudu
