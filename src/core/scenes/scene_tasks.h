#pragma once

#include <memory>
#include <string>

#include "core/tasks/wait_tasks.h"

namespace engine {
class Scene;
struct SceneOperation;
}  // namespace engine

namespace zavudu {

/// What is known of the scene that a context has loaded.
class SceneModel : public ContextInstance {
 public:
  /// Sets `navMeshAvailable` from the running navigation mesh, once a scene has loaded.
  void CheckNavMesh();

  /// Mobs get a navigation agent only when this is set.
  bool navMeshAvailable = false;
};

/// A loaded file that holds a scene and has made it findable by name.
class ISceneFile {
 public:
  virtual ~ISceneFile() = default;
  virtual std::string SceneName() const = 0;
};

/// Loads a scene beside the loaded ones, and completes when it is there. When the load fails the
/// engine logs that, and the task does not complete.
class LoadSceneTask : public AsynchronousTask, public ILoadTask {
 public:
  explicit LoadSceneTask(std::string sceneName) : sceneName_(std::move(sceneName)) {}
  /// The file is asked for the scene's name only when the task starts.
  explicit LoadSceneTask(std::shared_ptr<const ISceneFile> file) : fileHolder_(std::move(file)) {}

  void Start() override;
  void Dispose() override;

  /// Looks every material's shader of the scene up again by its name, for scenes from bundles.
  bool reassignShaders = true;
  /// Makes the scene the active one, whose lighting applies.
  bool reassignLight = true;

 private:
  void HandleLoaded(engine::Scene& scene);

  std::shared_ptr<const ISceneFile> fileHolder_;
  std::string sceneName_;
};

/// Completes when the scene is ready but not yet shown; `asyncOperation` lets it go on.
class LoadSceneWithoutActivationTask : public FrameDrivenTask {
 public:
  explicit LoadSceneWithoutActivationTask(std::string name) : sceneName(std::move(name)) {}
  void Start() override;

  std::string sceneName;
  std::shared_ptr<engine::SceneOperation> asyncOperation;

 private:
  bool IsDone() override;
};

/// Completes in the first frame update after the scene has gone.
class UnloadSceneTask : public FrameDrivenTask {
 public:
  explicit UnloadSceneTask(Ref<engine::Scene> scene) : scene_(std::move(scene)) {}
  void Start() override;

 private:
  bool IsDone() override { return !scene_; }

  Ref<engine::Scene> scene_;
};

}  // namespace zavudu
