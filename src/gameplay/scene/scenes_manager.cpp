#include "gameplay/scene/scenes_manager.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "core/scenes/scene_tasks.h"
#include "core/tasks/abstract_task_queue.h"
#include "engine/assets/bundle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "gameplay/mobs/mob_controller.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

void ScenesManager::LoadScene(const LevelSceneEntry& scene, ITaskQueue& queue, Action then) {
  std::string name = scene.SceneName;
  if (name.starts_with('#')) {
    name.erase(0, 1);
  } else if (!ZavuduDeveloperSettings::skipBioms) {
    RequestBundle(scene, queue);
  }
  if (autoUnload) Unload(true);
  queue.Add(this, [this, name] { LoadByName(name); });
  if (then) queue.Add(std::move(then));
}

void ScenesManager::RequestBundle(const LevelSceneEntry& scene, ITaskQueue& queue) {
  const RowRef<BiomsEntry> biom = scene.Biom.Entry();
  const std::optional<std::string> path = biom ? biom->TryGetFullBundlePath() : std::nullopt;
  if (!path) return;
  if (!filesManager_) filesManager_ = GetSharedObject<FilesManager>();
  LoadFileArgs request(*path, FileType::UncompressedBundle);
  request.queue = &queue;
  request.callback = {this, &ScenesManager::HandleBundleLoaded};
  filesManager_->AddLoadTask(std::move(request));
}

void ScenesManager::HandleBundleLoaded(const std::shared_ptr<FileHolder>& holder) {
  // The scene is then found by name in the bundle for as long as the files manager keeps it.
  if (holder && holder->loadedAssetBundle)
    engine::Get<engine::Scenes>().AddSource(*holder->loadedAssetBundle);
}

void ScenesManager::LoadByName(std::string name) {
  auto& scenes = engine::Get<engine::Scenes>();
  engine::Scene& loaded = scenes.Load(name, engine::LoadMode::Additive);
  scenes.SetActive(loaded);
  loadedScenes_.emplace_back(loaded);
  // Mobs walk only on a scene that has a navigation mesh.
  GetSharedObject<SceneModel>()->CheckNavMesh();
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
