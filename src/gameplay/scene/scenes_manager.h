#pragma once

#include <memory>
#include <vector>

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"

namespace engine {
class Scene;
}

namespace zavudu {

class FileHolder;
class FilesManager;
class ForkHelper;
class ITaskQueue;
struct LevelSceneEntry;

/// Loads level scenes, and keeps every scene that loads from its start on, oldest first. A service
/// of "Permanent".
class ScenesManager : public SharedObjectWithDisposeFlagCheck {
 public:
  ScenesManager();
  ~ScenesManager() override;

  /// Queues on `queue` the biome's bundle, the unloading of earlier scenes and the scene's load,
  /// which makes it the active scene. A name that starts with "#" is built into the application,
  /// and so is every scene of a biome without a bundle, or while `skipBioms` is on.
  void LoadScene(const LevelSceneEntry& scene, ITaskQueue& queue, Action then = nullptr);
  /// Starts unloading the tracked scenes, newest first, and forgets them; without `all` the newest
  /// stays.
  void Unload(bool all);

  const std::vector<Ref<engine::Scene>>& LoadedScenes() const { return loadedScenes_; }
  bool autoUnload = true;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void RequestBundle(const LevelSceneEntry& scene, ITaskQueue& queue);
  void HandleBundleLoaded(const std::shared_ptr<FileHolder>& holder);
  void Track(engine::Scene& scene);

  Ref<FilesManager> filesManager_;

  std::vector<Ref<engine::Scene>> loadedScenes_;
  /// Runs the unloads; made on first use.
  std::unique_ptr<ForkHelper> unloads_;
};

}  // namespace zavudu
