/*
 * Runs the city level: builds a controller for each building config in the scene, then turns hits
 * on their targets into investments. Setup starts on `SceneLoadedEvent` and goes from `Prepare`
 * through `MakeBuildings` to `ActivateStuff`, which adds the remaining subscriptions. A hit passes
 * through `UpdateMass` on the damage request and `HandleDamage` once damage is done; the latter
 * invests and, when a level is completed, moves the game to the end screen. `all_` owns the
 * buildings, and `buildings_` finds those with a target by their spawn data.
 */
#include "meta/city/city_builder_controller.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/time/engine_timer_manager.h"
#include "engine/scene/scenes.h"
#include "foundation/collections/list_utils.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_config.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/props/building_config.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "meta/city/building_controller.h"
#include "meta/city/city_builder_levels_provider.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_builder_ui_aim_controller.h"
#include "meta/city/city_builder_ui_controller.h"
#include "meta/city/city_camera_controller.h"
#include "meta/city/city_commands.h"
#include "meta/city/city_income_controller.h"
#include "meta/city/city_income_view_controller.h"
#include "meta/city/city_settings.h"
#include "meta/city/city_statistics.h"
#include "meta/city/city_target_view_controller.h"
#include "meta/city/city_train_view_controller.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/schema/city_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/city_tables.h"

namespace zavudu {
namespace {

/// Seconds of unscaled time before a thrown target is heavy again.
constexpr float kMassResetSeconds = 1;

/// The city scene's buildings; not those of the last level's copy of it, which may still be
/// unloading.
std::vector<BuildingConfig*> FindConfigs() {
  return engine::Get<engine::Scenes>().Active().FindComponents<BuildingConfig>(
      engine::Inactive::Include);
}

/// By order, then by object name.
std::vector<BuildingConfig*> SortedConfigs() {
  std::vector<BuildingConfig*> configs = FindConfigs();
  // The order must be the same on every visit: a building's index becomes the key of its saved
  // progress, and the price rows are dealt out in this order.
  std::ranges::stable_sort(configs, [](const BuildingConfig* a, const BuildingConfig* b) {
    return a->CompareTo(*b) < 0;
  });
  return configs;
}

}  // namespace

CityBuilderController::CityBuilderController() = default;
CityBuilderController::~CityBuilderController() = default;

void CityBuilderController::Initialize() {
  gameStates_ = GetSharedObject<GameStateManager>();
  modelManager_ = GetSharedObject<ISharedModelManager>();
  AddDisposable(context->events.Subscribe<SceneLoadedEvent>(
      this, &CityBuilderController::TryActivateBuildings));
}

void CityBuilderController::OnDispose() {
  // Activators hold a reference to their building's model, and `buildings_` holds plain pointers
  // into `all_`, so `all_` is cleared last.
  for (const auto& building : all_) building->activator.reset();
  buildings_.Clear();
  all_.clear();
}

void CityBuilderController::TryActivateBuildings() {
  // A second scene event must not make the buildings twice. While `Prepare` fails, `all_` stays
  // empty and a later event tries again.
  if (!all_.empty() || !Prepare()) return;
  MakeBuildings();
  ActivateStuff();
}

bool CityBuilderController::Prepare() {
  // Scenes without building configs are not city levels, so the controller stays idle there.
  if (FindConfigs().empty()) return false;
  auto* provider =
      dynamic_cast<CityBuilderLevelsProvider*>(context->TryGetSharedObject<LevelsProvider>().Get());
  if (!provider) return false;
  model_ = GetSharedObject<CityBuilderModel>();
  provider->CollectData(*model_);
  const RowRef<ZavuduBuildingSettingsEntry> settings = CitySettings(*context);
  if (!model_->currentCity || !settings) return false;
  moneyType_ = settings->MoneyType.Entry();
  if (!moneyType_) return false;
  money_ = MoneyUtils::TryGetMoney(*modelManager_, moneyType_->Id);
  if (!money_) return false;
  // Placed after the last check that can fail, so a retry after a failed `Prepare` does not
  // subscribe twice.
  AddDisposable(
      money_->ValueChangedEvent().Subscribe(this, &CityBuilderController::HandleMoneyChange));
  mobsManager_ = GetSharedObject<MobsManager>();
  sharedModel_ = modelManager_->GetNode<CitySharedModel>();
  priceRows_ = model_->currentCity->BuildingPrice.Items();
  // On the first entry to the first city, the tax tutorial keeps all targets closed; see
  // `UpdateActivators`.
  if (sharedModel_->FirstEntry() == 1 && model_->currentIndex == 0)
    model_->tutorialMode = CityBuilderTutorialMode::Tax;
  return true;
}

RowRef<BuildingPriceEntry> CityBuilderController::GetPriceSafe(size_t index) const {
  // A level that the content has no row for costs one unit and adds nothing.
  static const std::shared_ptr<BuildingPriceEntry> madeUp = [] {
    auto row = std::make_shared<BuildingPriceEntry>();
    row->PriceHummer = 1;
    return row;
  }();
  return GetSafe(priceRows_, static_cast<int64_t>(index), madeUp.get());
}

void CityBuilderController::MakeBuildings() {
  size_t offset = 0;
  int32_t index = 0;
  for (BuildingConfig* config : SortedConfigs()) {
    auto& building =
        *all_.emplace_back(std::make_unique<BuildingController>(*context, *config, index++));
    building.model.money = money_;
    // Rows are shared out in sequence: buildings with a `maxLevel` of 3 and 2 take rows 0 to 2 and
    // 3 to 4. Adding a level to one building therefore shifts the prices of all later ones.
    for (int32_t level = 0; level < building.model.maxLevel; ++level)
      building.model.prices.push_back(GetPriceSafe(offset++));
    // May be null until the first investment; the model then counts 0 units.
    building.model.model = modelManager_->GetNode<CityProgressSharedModel>(building.key);
    // A building without a target still shows its level and counts in `ApplyLevel`, but cannot be
    // shot.
    if (!config->activator) continue;
    model_->buildingTargetId = config->activator->mobId;
    const MobSpawnData* spawn = &config->activator->Data();
    buildings_.Set(spawn, &building);
    // Without a spawned mob `activator` stays null, which is why its other uses test it.
    if (MobController* mob = mobsManager_->TryGetMobByConfig(spawn))
      building.activator =
          std::make_unique<BuildingActivatorController>(*context, *mob, building.model);
  }
}

void CityBuilderController::ActivateStuff() {
  BuildingLevelConfig::enableAnimation = false;
  AddDisposable(
      context->events.Subscribe<MobWasDamagedEvent>(this, &CityBuilderController::HandleDamage));
  AddDisposable(context->events.Subscribe<RequestMobDamageEvent>(
      this, &CityBuilderController::UpdateMass, -1));
  AddDisposable(
      context->events.Subscribe<PlayerLoadedEvent>(this, &CityBuilderController::ActivateMobs));
  cameraController_ = GetSharedObject<CityCameraController>();
  cameraController_->SetController(*this);
  model_->buildings.clear();
  // The model gets plain pointers; they stay valid as `all_` grows, because each building is
  // allocated on its own.
  for (const auto& building : all_) model_->buildings.push_back(&building->model);
  GetSharedObject<CityIncomeController>();
  GetSharedObject<CityIncomeViewController>();
  GetSharedObject<CityTrainViewController>();
  GetSharedObject<CityBuilderUiAimController>();
  uiController_ = GetSharedObject<CityBuilderUiController>();
  uiController_->UpdateHint();
  AddDisposable(context->events.Subscribe<MoneyChangedGlobalEvent>(
      this, &CityBuilderController::UpdateActivators));
  // Goes before `ApplyLevel`, which reads the activator states to choose between an empty plot and
  // nothing, and to decide on the effects.
  UpdateActivators();
  ApplyLevel();
  GetSharedObject<CityBuilderStatistics>()->TryReportFirstEntryStatistics();
}

void CityBuilderController::ActivateMobs() {
  context->InvokeEventInParents<PlayerDetectedByEnemies>();
  mobsManager_->DetectPlayer();
  mobsManager_->StartMobs();
}

void CityBuilderController::UpdateActivators() {
  if (!model_ || !model_->currentCity) return;
  // `Parallelism` limits how many buildings show and how many can be shot at once. The upgrade
  // tutorial opens one target and the tax tutorial none, though their plots may still show.
  int32_t visible = model_->currentCity->Parallelism;
  int32_t open = visible;
  if (model_->tutorialMode == CityBuilderTutorialMode::Upgrade) open = 1;
  if (model_->tutorialMode == CityBuilderTutorialMode::Tax) open = 0;
  // The budgets are passed by reference and shrink from building to building, so the earlier ones
  // in this order are served first.
  for (const auto& [spawn, building] : buildings_) {
    if (building->activator) building->activator->Update(visible, open, 0);
  }
}

void CityBuilderController::HandleMoneyChange() {
  // Only running out matters here, as the targets then turn inactive; other changes come through
  // `MoneyChangedGlobalEvent`.
  if (money_ && money_->Value() <= 0) UpdateActivators();
}

void CityBuilderController::ApplyLevel() {
  if (!model_) return;
  // True for a first city in which nothing is invested, outside the tax tutorial. The loop clears
  // it at the first building with units.
  bool virgin = model_->currentIndex == 0 && model_->tutorialMode != CityBuilderTutorialMode::Tax;
  bool allMax = true;
  model_->zeroLevel = true;
  for (const auto& building : all_) {
    building->UpdateBuilding();
    if (sharedModel_->FirstEntry() == 1 && building->model.activatorState != ActivatorState::Hidden)
      building->DisplayFx();
    allMax = allMax && building->model.GetState() == BuildingState::MaxLevel;
    virgin = virgin && (!building->model.model || building->model.model->Invest() == 0);
    model_->zeroLevel = model_->zeroLevel && building->model.GetLevel() == 0;
  }
  if (virgin) {
    model_->state.Set(sharedModel_->FirstEntry() == 1 ? CityState::FirstGlaze : CityState::Empty);
  } else {
    model_->state.Set(allMax ? CityState::Completed : CityState::InProgress);
  }
  if (buildings_.empty()) return;
  BuildingController& first = *buildings_.begin()->second;
  // The attraction belongs to the first target alone and is refreshed only when it changes.
  if (first.model.tryAttract == virgin) return;
  first.model.tryAttract = virgin;
  if (first.activator) first.activator->Update();
}

BuildingController* CityBuilderController::FindBuilding(const MobSpawnData* spawn) const {
  BuildingController* const* found = buildings_.Find(spawn);
  return found ? *found : nullptr;
}

void CityBuilderController::HandleDamage() {
  // The event's arguments are static, so they are read here while the event is being handled.
  const DamageArgs& args = MobWasDamagedEvent::args;
  if (!args.targetMob) return;
  BuildingController* building = FindBuilding(args.targetMob->configSource);
  // Hits on mobs that are not building targets, and hits without a unit to pay, change nothing.
  if (!building || !MoneyUtils::IsEnoughMoney(*modelManager_, moneyType_->Id, 1)) return;
  if (building->activator) building->activator->view->SetState(ActivatorState::Active, true);
  Invest(*building);
  // The first paid hit ends the upgrade tutorial, and the refresh opens the other targets up to
  // `Parallelism`.
  if (model_->tutorialMode == CityBuilderTutorialMode::Upgrade) {
    model_->tutorialMode = CityBuilderTutorialMode::None;
    UpdateActivators();
  }
  // The scene config still has its old level here, so this is true when the units have completed a
  // new one.
  if (!building->LevelUpReady()) return;
  // Set before the end screen is requested, so the camera controller already knows the building by
  // then.
  cameraController_->BuildingToLeveUp = building;
  const int32_t level = building->model.GetLevel();
  GetSharedObject<ZavuduCityBuilderContentStatistics>()->SendBuild(
      level, building->model.GetPrice(level - 1), building->key,
      std::to_string(model_->currentCity->Id));
  gameStates_->SetProgress(LevelProgress::EndScreen);
  gameStates_->SetEnd(EndScreenType::BuildingCompleted);
}

void CityBuilderController::Invest(BuildingController& building) {
  const BuildingModel& model = building.model;
  // A finished building takes no more units.
  if (model.maxLevel > 0 && model.GetLevel() >= model.maxLevel) return;
  const int32_t before = model.GetLevel();
  DoInvest(building);
  // With `maxInvest` one hit keeps paying until the level rises or the money is down to 1. This
  // relies on the command having changed units and money by the time `Add` returns.
  while (CityBuilderDeveloperSettings::maxInvest && model.GetLevel() == before &&
         money_->Value() > 1)
    DoInvest(building);
  GetSharedObject<CityBuilderStatistics>()->TryReportCompleteStatistics();
}

void CityBuilderController::DoInvest(BuildingController& building) {
  if (building.model.NextShotIsLevelUp() && building.activator) {
    // Shows the full bar before the command runs. Afterwards the units belong to the next level,
    // so the freeze keeps later updates from replacing the full bar with its progress.
    building.activator->Update(1);
    building.activator->freeze = true;
  }
  GetSharedObject<ISharedCommandsManager>()->Add(
      InvestInBuildingCommand{.BuildingId = building.key});
  // The first investment in a building may create its progress node, so the node is fetched again
  // and the target redrawn with it.
  if (building.model.model) return;
  building.model.model = modelManager_->GetNode<CityProgressSharedModel>(building.key);
  if (building.activator) building.activator->Update();
}

void CityBuilderController::UpdateMass() {
  const DamageArgs& args = RequestMobDamageEvent::args;
  if (!args.targetMob) return;
  BuildingController* building = FindBuilding(args.targetMob->configSource);
  if (!building || !building->activator) return;
  const bool levelUp = building->model.NextShotIsLevelUp();
  // Runs on the request, before the damage, so that the hit itself meets the new mass.
  building->activator->UpdateMass();
  // Only the light mass has to be undone; an ordinary hit leaves the target heavy.
  if (!levelUp) return;
  BuildingActivatorController* activator = building->activator.get();
  massTimer_ = GetSharedObject<EngineTimerManager>()
                   ->SetTimer(kMassResetSeconds)
                   ->SetTimeMode(TimeMode::UnscaledTime)
                   ->Subscribe(activator, [activator] { activator->ResetMass(); });
}

void CityBuilderController::GotoCity(int32_t index) {
  // The command goes first, so that the new level is entered with the new city index.
  GetSharedObject<ISharedCommandsManager>()->Add(GoToCityCommand{.cityIndex = index});
  gameStates_->SetLevelTypeDebug(GameStateEnum::CityBuilder);
}

void CityBuilderController::CityReinvest(int32_t value) {
  InvestInBuildingCommand command{.value = value};
  for (const auto& building : all_) command.buildings.push_back(&building->model);
  GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  for (const auto& building : all_) {
    // The command may have created nodes for buildings that had none.
    building->model.model = modelManager_->GetNode<CityProgressSharedModel>(building->key);
    building->UpdateBuilding();
  }
  // The new units can change which targets are open, so `ApplyLevel` then draws the buildings
  // again with the new states.
  UpdateActivators();
  ApplyLevel();
  // Null until `ActivateStuff` has run.
  if (uiController_) uiController_->UpdateHint();
}

}  // namespace zavudu
