/*
 * Runs scene loading and unloading as tasks that finish in two ways. `LoadSceneTask` listens to
 * the engine's `Loaded` event and prepares the scene before it completes. The other two start
 * their operation and then let `IsDone` decide, through `WatchFrames`.
 */
#include "core/scenes/scene_tasks.h"

#include "core/developer/vornhelm_utils_developer_settings.h"
#include "core/errors/log_reporter_model.h"
#include "core/scene/scene_object_utils.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"

namespace zavudu {

using engine::LoadMode;
using engine::Scenes;

/// How far from the origin a scene's navigation mesh is looked for.
constexpr float kNavMeshSearchMetres = 1000;

void SceneModel::CheckNavMesh() {
  navMeshAvailable = engine::navigation::SamplePosition({}, kNavMeshSearchMetres).has_value();
}

void LoadSceneTask::Start() {
  if (sceneName_.empty() && fileHolder_) sceneName_ = fileHolder_->SceneName();
  LogReporterModel::Set("scene", sceneName_);
  Scenes& scenes = engine::Get<Scenes>();
  // Listening starts before the load does, so that its event cannot be missed.
  scenes.Loaded.Add(this, &LoadSceneTask::HandleLoaded);
  scenes.LoadAsync(sceneName_, VornhelmUtilsDeveloperSettings::singleSceneMode
                                   ? LoadMode::Single
                                   : LoadMode::Additive);
}

void LoadSceneTask::HandleLoaded(engine::Scene& scene) {
  // The event also comes for scenes that others load.
  if (scene.Name() != sceneName_) return;
  // Stops listening before the rest of the work, so a later load of the same name does not
  // complete this task again. The qualified call passes by any override.
  LoadSceneTask::Dispose();
  if (reassignShaders) {
    for (engine::SceneObject* root : scene.Roots()) SceneObjectUtils::ReassignShaders(*root);
  }
  if (reassignLight) engine::Get<Scenes>().SetActive(scene);
  // Comes before `Complete`, so that whoever waits for the task finds `navMeshAvailable` already
  // set.
  GetSharedObject<SceneModel>()->CheckNavMesh();
  Complete();
}

void LoadSceneTask::Dispose() {
  // `Find` with a null check lets the task be disposed of even when there is no `Scenes` any more.
  if (Scenes* scenes = engine::Engine::Current().Find<Scenes>()) {
    scenes->Loaded.Remove(this, &LoadSceneTask::HandleLoaded);
  }
}

void LoadSceneWithoutActivationTask::Start() {
  asyncOperation = engine::Get<Scenes>().LoadAsync(sceneName, LoadMode::Additive);
  asyncOperation->allowActivation = false;
  WatchFrames();
}

bool LoadSceneWithoutActivationTask::IsDone() {
  // A failed load keeps its error, so this task never completes for it.
  return asyncOperation->error.empty() &&
         asyncOperation->progress >= engine::SceneOperation::kReadyProgress;
}

void UnloadSceneTask::Start() {
  // With an empty reference there is nothing to unload, and `IsDone` is true from the first check.
  if (scene_) engine::Get<Scenes>().UnloadAsync(*scene_);
  WatchFrames();
}

}  // namespace zavudu
