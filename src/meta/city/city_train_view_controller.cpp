/*
 * Finds the train's target among the level's enemy mobs, loads the train model under its anchor
 * and then follows the city state. Initialize sets up the target and requests the model;
 * OnTrainLoaded gives the model a behaviour tree and subscribes UpdateState, which passes the
 * state on to that tree. An arrival event shows the target, and a hit on it writes TryLeave to the
 * shared city model. When the state is Leaving, UpdateState queues the move to the next city and
 * points a camera at the train.
 */
#include "meta/city/city_train_view_controller.h"

#include "animation/effects/fx_manager.h"
#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/tables/graphics_tables.h"
#include "core/context/context.h"
#include "engine/animator/animator.h"
#include "engine/assets/asset_source.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/scenes.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_commands.h"
#include "meta/city/city_events.h"
#include "meta/city/city_settings.h"
#include "meta/city/city_target_view_controller.h"
#include "meta/city/target_hierarchy.h"
#include "model/commands/shared_commands_manager.h"
#include "tables/battle/mob_tables.h"
#include "tables/levels/city_tables.h"

namespace zavudu {
namespace {

constexpr char kTrainTree[] = "TrainBehavior";
// UpdateState writes the state under this name, so it must match the variable in the tree asset.
constexpr char kStateVariable[] = "cityState";
/// Subtracted from the boss-exit distance of the camera that follows the train out.
constexpr float kLeaveDistance = -25;

}  // namespace

// Defined here because the header only forward-declares CityTargetViewController, and destroying a
// unique_ptr needs the complete type.
CityTrainViewController::CityTrainViewController() = default;
CityTrainViewController::~CityTrainViewController() = default;

// Without settings, a matching mob, an anchor or a model path the setup stops early: nothing is
// loaded, no objective is added and neither event is subscribed. The hidden target view may
// already exist by then.
void CityTrainViewController::Initialize() {
  settings_ = CitySettings(*context);
  model_ = GetSharedObject<CityBuilderModel>();
  if (!settings_) return;
  for (const auto& mob : GetSharedObject<MobsManager>()->EnemyMobs()) {
    if (!mob->Entry || mob->Entry->Id != settings_->TrainTarget.Id()) continue;
    mob_ = mob.get();
    targetView_ = std::make_unique<CityTargetViewController>(
        *context, *mob, CityTargetViewController::kTrain, nullptr);
    // Not lazy, so the hidden look is applied whatever state the new view starts in.
    targetView_->SetState(ActivatorState::Hidden, false);
    break;
  }
  if (!mob_) return;
  const RowRef<AnchorsEntry> anchor = settings_->TrainAnchor.Entry();
  anchor_ = anchor ? engine::FindObject(anchor->TechTitle) : nullptr;
  const RowRef<ItemModelEntry> model = settings_->TrainModel.Entry();
  const std::optional<std::string> path = model ? model->TryGetFullBundlePath() : std::nullopt;
  if (!anchor_ || !path) return;
  LoadFileArgs request(*path, FileType::UncompressedBundle);
  request.callback = {this, &CityTrainViewController::OnTrainLoaded};
  GetSharedObject<FilesManager>()->AddLoadTask(std::move(request));
  GetSharedObject<WinLoseStatusTracker>()->AddObjective(lock_);
  AddDisposable(
      context->events.Subscribe<RequestMobDamageEvent>(this, &CityTrainViewController::HandleHit));
  AddDisposable(context->events.Subscribe<TrainArrivedGlobalEvent>(
      this, &CityTrainViewController::HandleTrainArrived));
}

void CityTrainViewController::OnDispose() {
  // The camera looks at the train, so it is released before the train is destroyed.
  if (camera_) camera_->Dispose();
  camera_.reset();
  if (train_) train_->Destroy();
  targetView_.reset();
}

void CityTrainViewController::OnTrainLoaded(const std::shared_ptr<FileHolder>& file) {
  engine::SceneObject* made =
      file && anchor_ ? RenderHierarchyUtils::TryInstantiate(*file) : nullptr;
  if (!made) return;
  train_ = made;
  train_->SetParent(anchor_.Get(), engine::Keep::Local);
  train_->SetLocalPosition(engine::Vec3(0));
  train_->SetLocalRotation(engine::Quat(1, 0, 0, 0));
  // Parked out of sight until UpdateState meets a state other than InProgress.
  train_->SetActive(false);
  engine::Animator* animator =
      train_->GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
  // The tree sits on the animator's own object when the model has one, even an inactive one, else
  // on the model's root.
  engine::SceneObject& carrier = animator ? animator->Object() : *train_;
  tree_ = &carrier.AddComponent<engine::BehaviourTree>();
  tree_->SetTree(engine::Resources().Find<engine::BehaviourTreeAsset>(kTrainTree));
  // The state may have changed while the model was loading, so it is applied once by hand before
  // changes are followed.
  UpdateState();
  AddDisposable(
      model_->state.ChangedEvent().Subscribe(this, &CityTrainViewController::UpdateState));
}

void CityTrainViewController::UpdateState() {
  if (targetView_) targetView_->SetState(ActivatorState::Hidden, true);
  CityState value = model_->state.Value();
  // With no next city there is nowhere to go, so a completed last city counts as still in progress
  // and the train stays parked.
  if (value == CityState::Completed && !model_->hasNextCity) value = CityState::InProgress;
  if (tree_) tree_->SetVariable(kStateVariable, value);
  if (value == CityState::InProgress || !train_) return;
  train_->SetActive(true);
  if (tree_) tree_->Start();
  if (value != CityState::Leaving) return;
  // From city 2 this asks for city 3.
  GetSharedObject<ISharedCommandsManager>()->Add(
      GoToCityCommand{.cityIndex = model_->currentIndex + 1});
  if (camera_) camera_->Dispose();
  camera_ = LookAtCameraUtils::LookAt(train_.Get(), *context, kLeaveDistance, false);
}

void CityTrainViewController::HandleTrainArrived() {
  if (!targetView_) return;
  // The state is read again on arrival: the target attracts shots only while the city is still
  // Completed, and stays hidden if the train came in for another state.
  targetView_->SetState(model_->state.Value() == CityState::Completed ? ActivatorState::Attracting
                                                                      : ActivatorState::Hidden,
                        true);
}

void CityTrainViewController::HandleHit() {
  const DamageArgs& args = RequestMobDamageEvent::args;
  // The event carries its arguments in a static and is raised for other mobs too, so hits on
  // anything but the train's target are dropped.
  if (!mob_ || args.targetMob.Get() != mob_.Get()) return;
  model_->state.Set(CityState::TryLeave);
  const Ref<GameStateManager> states = GetSharedObject<GameStateManager>();
  states->SetProgress(LevelProgress::EndScreen);
  states->SetEnd(EndScreenType::CityLeaving);
  // The state change above stands even when the parts for the hide effect are absent.
  if (!settings_ || !targetView_ || !targetView_->hierarchy || !targetView_->hierarchy->target)
    return;
  if (FXController* fx = GetSharedObject<FXManager>()->TryGetFX(settings_->TargetHideFx.Id()))
    fx->PlayParticle(*targetView_->hierarchy->target);
}

}  // namespace zavudu
