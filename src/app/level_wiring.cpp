/*
 * Carries out the steps of level loading by adding services to the level's context and passing
 * calls on to them. Services the level cannot do without are fetched with GetSharedObject;
 * optional ones go through TryGetSharedObject, and their step does nothing when they are absent.
 * The class keeps no state of its own, so everything it changes lives in the level passed in.
 */
#include "app/level_wiring.h"

#include "animation/effects/collision_fx_controller.h"
#include "animation/effects/fx_scene_manager.h"
#include "core/context/context.h"
#include "core/input/input_manager.h"
#include "core/time/engine_timer_manager.h"
#include "gameplay/aiming/camera_input_movement.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/damage/mobs_damage_manager.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/scene/object_references.h"
#include "gameplay/shooting/run_to_point_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_controllers_agregator.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/offers/zavudu_offers_manager.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/ui_sounds_bridge.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

void LevelWiring::RegisterServices(Context& level) {
  level.shared.Add<PlayerMobHolder>();
  level.shared.Add<InputManager>();
  level.shared.Add<ActionsBusController>();
  level.shared.Add<UISoundsBridge>();
  level.shared.Add<LevelRewardsManager>();
  level.shared.Add<EngineTimerManager>();
  level.shared.Add<LevelScenesManager>();
  level.shared.Add<FXSceneManager>();
  // The aiming controller is entered together with the interface IAimingState, so users can ask
  // for the aiming state without naming the controller.
  level.shared.AddAlias<PlayerAimingController, IAimingState>();
  level.shared.Add<LevelSceneController>();
  level.shared.Add<WinLoseStatusTracker>();
  level.shared.Add<UIManager>();
  level.shared.Add<WindowsManager>();
  level.shared.Add<ShootingControllersAgregator>();
}

void LevelWiring::ApplyLevel(Context& level, const LevelArgs& args) {
  // A maxMob of 8 caps the scene at 8 enemies; zero or less means that the level sets no cap, and
  // the manager's own value stands.
  if (args.maxMob > 0) level.GetSharedObject<MobsManager>()->maxEnemyPerScene = args.maxMob;
}

void LevelWiring::RegisterUI(Context& level, const LevelArgs& args) {
  RegisterLevelScreens(level, args);
}

void LevelWiring::SetCollisionEffects(Context& level, bool enabled) {
  if (const Ref<CollisionFxController> hits = level.TryGetSharedObject<CollisionFxController>()) {
    hits->CollisionsEnabled = enabled;
  }
}

void LevelWiring::LoadScene(Context& level, const LevelArgs& args, Action done) {
  // The callback is moved on to the scene controller, which from then on decides when loading is
  // done; nothing here calls it.
  level.GetSharedObject<LevelSceneController>()->LoadScene(args, std::move(done));
}

void LevelWiring::RegisterSceneServices(Context& level) {
  level.shared.Add<ShootingCameraController>();
  level.shared.Add<CameraInputMovementComponent>();
  level.shared.Add<RunToPointController>();
}

void LevelWiring::SetHeaderStartingState(Context& level, int32_t stateId) {
  const Ref<UIManager> ui = level.TryGetSharedObject<UIManager>();
  // A level without a UI manager and one whose manager has no header both end as a null pointer,
  // so one test covers the two.
  const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
  if (header) header->StartingState = ContentLink<HeaderResourcesStateEntry>(stateId);
}

void LevelWiring::ShowHeaderWidgets(Context& level, const MoneyBatch& reward) {
  const Ref<UIManager> ui = level.TryGetSharedObject<UIManager>();
  const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
  if (!header) return;
  // Only the kinds of money matter here: the amount is not read, and widgets of other kinds are
  // left as they were.
  for (const auto& [moneyId, amount] : reward.Values) {
    if (const auto widget = header->TryGetWidget(moneyId)) widget->SetActive(true);
  }
}

void LevelWiring::StartLevel(Context& level) {
  // Effects go on before the mobs start, so that hits from their first moment can show.
  SetCollisionEffects(level, true);
  level.GetSharedObject<MobsManager>()->StartMobs();
  level.GetSharedObject<MobsDamageManager>();
}

void LevelWiring::PresentLevelStartOffers(Context& level) {
  // Due offers open as the level starts, one a level.
  if (const Ref<ZavuduOffersManager> offers = level.TryGetSharedObject<ZavuduOffersManager>())
    offers->TryPresentAll();
}

void LevelWiring::PlayPlayerDeath(Context& level) {
  // Without a shooting controller the death is simply not played.
  if (const Ref<ShootingController> shooting = level.TryGetSharedObject<ShootingController>()) {
    shooting->PlayDeath();
  }
}

}  // namespace zavudu
