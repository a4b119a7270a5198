/*
 * Runs the states that take the game from start-up into play: loading the save, refreshing content
 * between levels, fading the black screen, asking for a connection and switching the loading
 * screen. A state that must wait sets `status_` to Running in `Start` and is finished later by a
 * callback, which first checks that it is still Running. The others do their work inside `Start`.
 * They share nothing with each other directly; they meet through the context's shared objects and
 * event buses.
 */
#include "gameplay/states/startup_states.h"

#include "content/deploy/online_checker.h"
#include "content/packs/content_packs_manager.h"
#include "core/events/restart_game_event.h"
#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
#include "core/versions/online_model.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/free_text.h"
#include "model/save/save_system_controller.h"
#include "model/store/shared_model_manager.h"
#include "services/ab_tests/ab_tests_controller.h"
#include "services/game_loaded_event.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/views.h"

namespace zavudu {

void LoadingGameState::Start() {
  // `exchange` sets the flag and returns its old value, so the first start passes and later ones
  // leave here.
  if (std::exchange(started_, true)) return;
  status_ = engine::TaskStatus::Running;
  const Ref<SaveSystemController> save = context_->GetSharedObject<SaveSystemController>();
  if (save->IsLoaded()) return FinishLoading();
  // Subscribed before `Load`, so that a load which completes inside the call is heard too.
  save->OnDataLoaded.Subscribe(this, &LoadingGameState::FinishLoading);
  save->Load();
}

void LoadingGameState::FinishLoading() {
  // A second `OnDataLoaded` finds the status at Success and must not run the steps below again.
  if (status_ != engine::TaskStatus::Running) return;
  // The steps go in order: the user exists before the A/B test is decided, and both precede the
  // plug-ins and add-ons. The event comes last, so its listeners find all of this done.
  context_->GetSharedObject<SharedModelManager>()->CreateUser();
  AbTestsController::Init(*context_);
  PluginLoader::OnDeployLoaded(*context_);
  ExecutorAddon::DeployLoadedHandler(*context_);
  const LevelArgs current = context_->GetSharedObject<CampaignLevelsProvider>()->GetActualLevel();
  context_->GetSharedObject<ContentPacksManager>()->TryActivate(current.globalLevelIndex);
  context_->events.Invoke<GameLoadedGlobalEvent>();
  status_ = engine::TaskStatus::Success;
}

void ReloadPermanentState::Start() {
  if (Context::root) Context::root->events.Invoke<BetweenLevelsGlobalEvent>();
  // A rebuild for a waiting language has disposed this state with the old "Permanent".
  if (!context_ || context_->disposed) return;
  // Without the model, or when its deploy is the actual one, there is nothing to restart for.
  const Ref<OnlineModel> online = context_->TryGetSharedObject<OnlineModel>();
  if (!online || online->hasActualDeploy.Value()) return;
  Log::Warning("Restart game, and load new deploy");
  if (Context::root) Context::root->events.Invoke<RestartGameGlobalEvent>();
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
  // Completes while the tween is still running. The tween's own later call then finds the status
  // no longer Running and does nothing.
  if (dontWait_.Value()) Complete();
}

void BlackScreenGameState::Complete() {
  if (status_ != engine::TaskStatus::Running) return;
  // Only a fade-out hides the object; after a fade-in it must stay active to cover the screen.
  if (!visible_.Value() && image_) image_->SetActive(false);
  status_ = engine::TaskStatus::Success;
}

void GameLockedState::Start() {
  // `model_` is kept between starts, so the connection handler is subscribed only once.
  if (!model_) {
    model_ = context_->GetSharedObject<OnlineModel>();
    model_->hasInternetConnection.SubscribeChanged(
        {this, &GameLockedState::HandleConnectionChanged});
  }
  if (model_->hasInternetConnection.Value()) return;
  const Ref<CanvasHolder> canvas = context_->GetSharedObject<CanvasHolder>();
  window_ = canvas->mainHierarchy
                ? canvas->mainHierarchy->MessageWindow.As<UIMessageWindowHierarchy>()
                : Ref<UIMessageWindowHierarchy>();
  if (!window_) return;
  if (window_->title) window_->title->SetText(FreeText("UI_SystemWindowTitle"));
  if (window_->message) window_->message->SetText(FreeText("UI_OnlineRequired"));
  if (window_->confirm) {
    // A window still shown from an earlier start keeps one handler.
    window_->confirm->Clicked.Remove(this, &GameLockedState::Confirm);
    window_->confirm->Clicked.Add(this, &GameLockedState::Confirm);
  }
  window_->Object().SetActive(true);
  window_->Object().SetAsLastSibling();
}

void GameLockedState::HandleConnectionChanged() {
  if (model_ && model_->hasInternetConnection.Value()) Hide();
}

void GameLockedState::Hide() {
  if (!window_) return;
  if (window_->confirm) window_->confirm->Clicked.Remove(this, &GameLockedState::Confirm);
  window_->Object().SetActive(false);
  window_ = nullptr;
}

void GameLockedState::Confirm() {
  Hide();
  // The moment is stamped before the checker is asked to update. The window is already hidden by
  // then, whatever the check finds.
  model_->manualCheckMoment = static_cast<float>(engine::time::UnscaledNow());
  if (const Ref<OnlineChecker> checker = context_->TryGetSharedObject<OnlineChecker>()) {
    checker->Update(false);
  }
}

void SetSplashScreen::Start() {
  // The event carries no arguments: listeners read this static flag, so it is set before the event
  // is raised on the topmost context.
  LoadingStatusChangedEvent::IsLoading = visible_;
  Context* root = context_.Get();
  while (root->Parent()) root = root->Parent();
  root->events.Invoke<LoadingStatusChangedEvent>();
}

}  // namespace zavudu
