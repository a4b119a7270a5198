#include "gameplay/states/startup_states.h"

#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
#include "core/versions/online_model.h"
#include "model/save/save_system_controller.h"
#include "model/store/shared_model_manager.h"
#include "services/ab_tests/ab_tests_controller.h"
#include "services/game_loaded_event.h"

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

void SetSplashScreen::Start() {
  LoadingStatusChangedEvent::IsLoading = visible_;
  Context* root = context_.Get();
  while (root->Parent()) root = root->Parent();
  root->events.Invoke<LoadingStatusChangedEvent>();
}

}  // namespace zavudu
