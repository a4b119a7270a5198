/*
 * Turns a building's units and the player's money into what the scene shows. The activator picks
 * the target's state, progress text and mass, while the building controller applies the level to
 * the scene config and plays the build effect. Both work on the same `BuildingModel`: `Update`
 * writes the activator state there, and `UpdateBuilding` reads it back through the visual level.
 * Refresh the activator before the building, or an unbuilt plot is drawn from the old state.
 */
#include "meta/city/building_controller.h"

#include <algorithm>

#include "animation/effects/fx_manager.h"
#include "core/context/context.h"
#include "core/scene/scene_object_utils.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/props/building_config.h"
#include "meta/city/city_settings.h"
#include "meta/city/city_target_view_controller.h"
#include "model/schema/money_models.h"
#include "tables/economy/money_tables.h"
#include "tables/levels/city_tables.h"

namespace zavudu {
namespace {

// At a tenth of the mass, the same impulse gives a body ten times the change of speed.
constexpr float kHeavyMass = 5;
constexpr float kLightMass = 0.5f;
constexpr float kBuildFxSeconds = 5;

/// Lets the parts that hang on hinges swing.
void FreeHinges(engine::SceneObject* root) {
  if (!root) return;
  for (engine::HingeJoint* joint :
       root->GetComponentsInChildren<engine::HingeJoint>(engine::Inactive::Include)) {
    // A kinematic body ignores forces and joints, so it would hang still when hit.
    if (auto* body = joint->Object().GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
  }
}

}  // namespace

BuildingActivatorController::BuildingActivatorController(Context& context, MobController& mob,
                                                         BuildingModel& model)
    : mob_(&mob), model_(model) {
  const RowRef<ZavuduBuildingSettingsEntry> settings = CitySettings(context);
  view =
      std::make_unique<CityTargetViewController>(context, mob, CityTargetViewController::kBuilding,
                                                 settings ? settings->MoneyType.Entry() : nullptr);
  view->enableZeroFx = true;
  mob.MobData.alive = false;
  FreeHinges(mob.Instance());
}

BuildingActivatorController::~BuildingActivatorController() = default;

ActivatorState BuildingActivatorController::GetActivatorState() const {
  // The order of these tests matters: a finished building is hidden even when the player has no
  // money. With a `maxLevel` of 0 the first test is skipped.
  if (model_.maxLevel > 0 && model_.GetLevel() >= model_.maxLevel) return ActivatorState::Hidden;
  if (!model_.money) return ActivatorState::Active;
  if (model_.money->Value() <= 0) return ActivatorState::Inactive;
  // Attracts only until the first unit is paid in; from then on the target is plainly active.
  if (model_.tryAttract && model_.GetLevel() == 0 && model_.GetProgress().first == 0)
    return ActivatorState::Attracting;
  return ActivatorState::Active;
}

void BuildingActivatorController::Update(int32_t& visible, int32_t& open, int32_t extra) {
  model_.hiddenByTutorial = false;
  // A frozen view is left as it is, yet it still uses up a place in both budgets, so that no
  // further building opens in its stead.
  if (freeze) {
    --visible;
    --open;
    return;
  }
  if (!view || !view->mobInstance) return;
  // The state is stored in the model even when the view refuses it, since `GetVisualLevel` depends
  // on it.
  model_.activatorState = open <= 0 ? ActivatorState::Hidden : GetActivatorState();
  if (view->SetState(model_.activatorState, true)) {
    --visible;
    --open;
    const auto [paid, price] = model_.GetProgress();
    // `extra` lets the bar show a unit before it is invested: 4 of 5 paid with one extra reads
    // "5/5".
    const int32_t shown = paid + extra;
    // A price of 0, as at the last level, counts as a full bar and avoids a division by zero.
    const float ratio = price > 0 ? static_cast<float>(shown) / static_cast<float>(price) : 1;
    view->SetText(std::to_string(shown) + "/" + std::to_string(price), ratio, true, true);
    return;
  }
  // The target is not shown, but while `visible` lasts the building may still show its empty plot.
  // It then uses up a visible place and no open one.
  model_.hiddenByTutorial = visible > 0;
  if (visible > 0) --visible;
}

void BuildingActivatorController::Update(int32_t extra) {
  // Local budgets: what this call uses up is not taken from other buildings.
  int32_t visible = 1;
  int32_t open = 1;
  Update(visible, open, extra);
}

void BuildingActivatorController::UpdateMass() {
  if (!mob_ || !mob_->Instance() || GetActivatorState() != ActivatorState::Active) return;
  SetMass(model_.NextShotIsLevelUp() ? kLightMass : kHeavyMass);
}

void BuildingActivatorController::ResetMass() {
  if (mob_ && mob_->Instance()) SetMass(kHeavyMass);
}

void BuildingActivatorController::SetMass(float mass) {
  for (engine::Rigidbody* body :
       mob_->Instance()->GetComponentsInChildren<engine::Rigidbody>(engine::Inactive::Include)) {
    body->SetMass(mass);
  }
}

BuildingController::BuildingController(Context& context, BuildingConfig& config, int32_t index)
    : key(std::to_string(index)), config_(&config), context_(&context) {
  model.index = index;
  // The first config level is the unbuilt state, so four configs give a `maxLevel` of 3 and need
  // three prices. No configs give 0 instead of -1.
  model.maxLevel = std::max<int32_t>(0, static_cast<int32_t>(config.levels.size()) - 1);
}

BuildingController::~BuildingController() = default;

void BuildingController::UpdateBuilding() {
  if (!config_) return;
  config_->level = model.GetVisualLevel();
  config_->UpdateView();
}

bool BuildingController::LevelUpReady() const {
  // Stays true from the paying shot until `UpdateBuilding` brings the config up to the model's
  // level.
  return config_ && config_->level < model.GetLevel();
}

std::optional<engine::Bounds> BuildingController::LevelBounds() const {
  const int32_t level = model.GetLevel();
  if (!config_ || level < 0 || level >= static_cast<int32_t>(config_->levels.size())) return {};
  const BuildingLevelConfig& view = config_->levels[level];
  std::vector<Ref<engine::SceneObject>> objects = view.objects;
  objects.insert(objects.end(), view.current.begin(), view.current.end());
  // The previous level's `current` objects count towards the bounds as well.
  if (level > 0) {
    const BuildingLevelConfig& previous = config_->levels[level - 1];
    objects.insert(objects.end(), previous.current.begin(), previous.current.end());
  }
  return SceneObjectUtils::GetBounds(objects);
}

std::optional<engine::Bounds> BuildingController::DisplayFx() {
  std::optional<engine::Bounds> bounds = LevelBounds();
  const RowRef<ZavuduBuildingSettingsEntry> settings = CitySettings(*context_);
  if (!bounds || !settings) return bounds;
  FXController* fx = context_->GetSharedObject<FXManager>()->TryGetFX(settings->BuildFx.Id());
  if (!fx) return bounds;
  // Cuts off what lies below y = 0, which also lifts the centre: a box from -2 to 6 is centred at
  // 3, not 2. The caller gets the cut box.
  bounds->min.y = std::max(bounds->min.y, 0.0f);
  engine::SceneObject* anchor =
      fx->HasAnchor() ? config_->Object().Find(fx->AnchorName()) : nullptr;
  // The effect plays at its named anchor in the building, or at the centre of the bounds when
  // there is none.
  if (anchor) {
    fx->PlayParticle(anchor->Position(), anchor->Rotation(), std::nullopt, kBuildFxSeconds);
  } else {
    fx->PlayParticle(bounds->Center(), kNoRotation, std::nullopt, kBuildFxSeconds);
  }
  return bounds;
}

}  // namespace zavudu
