#pragma once

#include <vector>

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"

namespace engine {
class Scene;
}

namespace zavudu {

class ITaskQueue;
struct LevelSceneEntry;

/// Loads level scenes and keeps every loaded one, oldest first. A service of "Permanent".
class ScenesManager : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Queues on `queue` the scene's bundle, the unloading of earlier scenes and the scene's load,
  /// which makes it the active scene. A name that starts with "#" is built into the application.
  void LoadScene(const LevelSceneEntry& scene, ITaskQueue& queue, Action then = nullptr);
  /// Unloads the tracked scenes, newest first; without `all` the newest stays.
  void Unload(bool all);

  const std::vector<Ref<engine::Scene>>& LoadedScenes() const { return loadedScenes_; }
  bool autoUnload = true;

 protected:
  void OnDispose() override;

 private:
  void LoadByName(std::string name);

  std::vector<Ref<engine::Scene>> loadedScenes_;
};

}  // namespace zavudu
