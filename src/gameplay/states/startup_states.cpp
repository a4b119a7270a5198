#include "gameplay/states/startup_states.h"

#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
#include "core/versions/online_model.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tweens.h"
#include "model/save/save_system_controller.h"
#include "model/store/shared_model_manager.h"
#include "services/ab_tests/ab_tests_controller.h"
#include "services/game_loaded_event.h"
#include "ui/framework/elements/ui_main_hierarchy.h"

namespace zavudu {

void LoadingGameState::Start() {
  if (std::exchange(started_, true)) return;
  status_ = engine::TaskStatus::Running;
  const Ref<SaveSystemController> save = context_->GetSharedObject<SaveSystemController>();
  if (save->IsLoaded()) return FinishLoading();
  save->OnDataLoaded.Subscribe(this, &LoadingGameState::FinishLoading);
  save->Load();
}

void LoadingGameState::FinishLoading() {
  if (status_ != engine::TaskStatus::Running) return;
  context_->GetSharedObject<SharedModelManager>()->CreateUser();
  AbTestsController::Init(*context_);
  PluginLoader::OnDeployLoaded(*context_);
  ExecutorAddon::DeployLoadedHandler(*context_);
  context_->events.Invoke<GameLoadedGlobalEvent>();
  status_ = engine::TaskStatus::Success;
}

void ReloadPermanentState::Start() {
  const Ref<OnlineModel> online = context_->TryGetSharedObject<OnlineModel>();
  if (!online || online->hasActualDeploy.Value()) return;
  Log::Warning("Restart game, and load new deploy");
  if (rebuildPermanent) rebuildPermanent();
}

void BlackScreenGameState::Start() {
  const Ref<CanvasHolder> canvas = context_->GetSharedObject<CanvasHolder>();
  image_ = canvas->mainHierarchy ? canvas->mainHierarchy->BlackScreen.object
                                 : Ref<engine::SceneObject>();
  engine::Graphic* graphic = image_ ? image_->GetComponent<engine::Graphic>() : nullptr;
  if (!enabled_.Value() || !graphic) return;
  status_ = engine::TaskStatus::Running;
  image_->SetActive(true);
  engine::tween::Fade(*graphic, visible_.Value() ? 1.0f : 0.0f, duration_.Value())
      .SetUnscaled()
      .OnComplete({this, &BlackScreenGameState::Complete});
  if (dontWait_.Value()) Complete();
}

void BlackScreenGameState::Complete() {
  if (status_ != engine::TaskStatus::Running) return;
  if (!visible_.Value() && image_) image_->SetActive(false);
  status_ = engine::TaskStatus::Success;
}

void SetSplashScreen::Start() {
  LoadingStatusChangedEvent::IsLoading = visible_;
  Context* root = context_.Get();
  while (root->Parent()) root = root->Parent();
  root->events.Invoke<LoadingStatusChangedEvent>();
}

}  // namespace zavudu
