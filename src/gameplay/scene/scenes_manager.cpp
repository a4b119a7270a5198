/*
 * Queues what brings a level scene in and tracks loaded scenes for later unloading. A load first
 * requests the biome's bundle, then starts unloading the tracked scenes, then queues the scene
 * itself. The bundle's callback makes it a source of scenes, and the engine's Loaded signal puts
 * each new scene on the tracked list. Ordinary unloads go through a fork helper, while disposal
 * unloads directly.
 */
#include "gameplay/scene/scenes_manager.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "core/scenes/scene_tasks.h"
#include "core/tasks/fork_helper.h"
#include "engine/assets/bundle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "gameplay/mobs/mob_controller.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

ScenesManager::ScenesManager() = default;
ScenesManager::~ScenesManager() = default;

void ScenesManager::LoadScene(const LevelSceneEntry& scene, ITaskQueue& queue, Action then) {
  std::string name = scene.SceneName;
  if (name.starts_with('#')) {
    // "#Arena" is loaded as "Arena", and no bundle is requested for it.
    name.erase(0, 1);
  } else if (!ZavuduDeveloperSettings::skipBioms) {
    RequestBundle(scene, queue);
  }
  // Comes before the load is queued, so the new scene is not yet tracked and cannot be among those
  // unloaded.
  if (autoUnload) Unload(true);
  queue.Add(std::make_unique<LoadSceneTask>(std::move(name)));
  if (then) queue.Add(std::move(then));
}

void ScenesManager::Initialize() {
  // The signal belongs to the engine's scenes, so a scene loaded by other code is tracked too.
  engine::Get<engine::Scenes>().Loaded.Add(this, &ScenesManager::Track);
}

void ScenesManager::RequestBundle(const LevelSceneEntry& scene, ITaskQueue& queue) {
  const RowRef<BiomsEntry> biom = scene.Biom.Entry();
  const std::optional<std::string> path = biom ? biom->TryGetFullBundlePath() : std::nullopt;
  // Without a path nothing is queued here, and the load that follows relies on the scene's name
  // alone.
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

// Appending keeps the list oldest first, which Unload relies on when it spares the last entry.
void ScenesManager::Track(engine::Scene& scene) { loadedScenes_.emplace_back(scene); }

void ScenesManager::Unload(bool all) {
  // Of three tracked scenes, `all` takes 3 and otherwise 2. The empty case is split off because 0
  // - 1 would wrap in size_t.
  const size_t count =
      all || loadedScenes_.empty() ? loadedScenes_.size() : loadedScenes_.size() - 1;
  if (!unloads_) unloads_ = std::make_unique<ForkHelper>(context);
  // The index drops inside the condition, so the body sees count - 1 down to 0 without the
  // unsigned index wrapping there.
  for (size_t index = count; index-- > 0;)
    if (loadedScenes_[index])
      unloads_->Add(std::make_unique<UnloadSceneTask>(loadedScenes_[index]));
  loadedScenes_.erase(loadedScenes_.begin(), loadedScenes_.begin() + static_cast<long>(count));
}

void ScenesManager::OnDispose() {
  auto& scenes = engine::Get<engine::Scenes>();
  // Removed first, so that no later load calls into a disposed manager.
  scenes.Loaded.Remove(this, &ScenesManager::Track);
  for (const Ref<engine::Scene>& scene : loadedScenes_)
    if (scene) scenes.Unload(*scene);
  loadedScenes_.clear();
}

}  // namespace zavudu
