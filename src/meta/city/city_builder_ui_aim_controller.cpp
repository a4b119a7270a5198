/*
 * On each engine update a ray from the shooting camera is matched to a mob, the mob's id to a
 * widget state, and the state to what the scope's widget shows. The state also drives the
 * auto-raycaster, which is put in manual mode for this. Widgets are gathered once at the start,
 * and one of them is in use at a time. The controller still keeps its state when the scene has no
 * widget or the city has no settings.
 */
#include "meta/city/city_builder_ui_aim_controller.h"

#include "assets/sprites/icons_manager.h"
#include "content/localisation/localisation.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/log/log.h"
#include "core/time/engine_events.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "gameplay/aiming/auto_raycaster.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/shooting/shooting_controller.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_income_view_controller.h"
#include "meta/city/city_settings.h"
#include "meta/city/city_target_view_controller.h"
#include "meta/city/ui_money_valid_widget.h"
#include "model/money/money_utils.h"
#include "model/schema/money_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/aim_sight_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/levels/city_tables.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

/// The sight of the city's scope.
constexpr int32_t kCityAimSight = 4;
// Mobs further along the ray than this are not hit, so they leave the widget idle.
constexpr float kRayLength = 100;

}  // namespace

void CityBuilderUiAimController::Initialize() {
  cameraController_ = GetSharedObject<ShootingCameraController>();
  iconsManager_ = GetSharedObject<IconsManager>();
  // May be missing; GetState checks it before it treats the tax target as a bag.
  incomeViewController_ = context->TryGetSharedObject<CityIncomeViewController>();
  model_ = GetSharedObject<CityBuilderModel>();
  settings_ = CitySettings(*context);
  if (settings_) {
    moneyModel_ =
        MoneyUtils::TryGetMoney(*GetSharedObject<ISharedModelManager>(), settings_->MoneyType.Id());
  }
  uiManager_ = GetSharedObject<UIManager>();
  autoRaycaster_ = GetSharedObject<AutoRaycaster>();
  // Needs the UI manager and the auto-raycaster fetched above, and must come before the first
  // Update.
  InitAim();
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &CityBuilderUiAimController::Update));
}

void CityBuilderUiAimController::OnDispose() {
  if (moneyWidget_) moneyWidget_->Object().SetActive(false);
}

void CityBuilderUiAimController::InitAim() {
  ApplyCitySight();
  // Update writes Success itself from the widget's state.
  autoRaycaster_->manualMode = true;
  // Inactive ones are included because a widget is switched off while it has nothing to tell.
  for (UiMoneyValidWidget* widget :
       engine::FindComponents<UiMoneyValidWidget>(engine::Inactive::Include)) {
    // ApplyState and ShowIcon use these four parts unchecked, so a widget that lacks one is left
    // out of the list.
    if (widget->check && widget->cross && widget->moneyIcon && widget->label)
      moneyWidgets_.emplace_back(widget);
    else
      Log::Error(
          "The city's aim widget {0} lacks one of \"check\", \"cross\", \"moneyIcon\" and "
          "\"label\"",
          widget->Object().Name());
  }
  // Selecting switches the widget on, and the Idle state then switches it off again. That works
  // because the state starts as Undefined; if Idle were applied first, the second step would be
  // missing and an unset widget would stay on screen.
  SelectBuildMoneyWidget();
  ApplyState(WidgetState::Idle);
}

void CityBuilderUiAimController::ApplyCitySight() {
  const std::shared_ptr<Content> content = context->FindContent();
  const RowRef<AimSightEntry> sight =
      content ? content->Get<AimSightEntry>(kCityAimSight) : nullptr;
  // The overlay hands the sight on to the crosshair, the aim button and the ammo display, and sets
  // the auto-shooting and auto-aiming of the city's scope. It keeps the sight when the player's
  // weapon is set again. Without the city's sight the scope keeps the one it has.
  const auto aim = uiManager_->TryGetElement<UIAimController>(ZavuduUiUiElement::AimView);
  if (aim && sight) aim->HoldSight(sight);
}

void CityBuilderUiAimController::SelectBuildMoneyWidget() {
  if (moneyWidgets_.empty()) return;
  if (moneyWidget_) moneyWidget_->Object().SetActive(false);
  // The index keeps growing and is wrapped here: three widgets are used in the order 0, 1, 2, 0.
  // The check for an empty list above also keeps this from dividing by zero.
  moneyWidget_ = moneyWidgets_[widgetIndex_ % moneyWidgets_.size()];
  if (moneyWidget_) moneyWidget_->Object().SetActive(true);
  ++widgetIndex_;
}

void CityBuilderUiAimController::Update() {
  // Reads the state left by the previous update, since the new one is worked out below. The two
  // states that show a cross, BuildInsufficient and CollectEmpty, do not count as success.
  autoRaycaster_->Success = currentState_ == WidgetState::BuildEnough ||
                            currentState_ == WidgetState::Collect ||
                            currentState_ == WidgetState::Leave;
  // Until the scope is up and the gun can fire, a release shoots nothing; a tick shown then would
  // promise a collect or a build that does not come.
  const Ref<ShootingController> shooting = context->TryGetSharedObject<ShootingController>();
  if (shooting && !shooting->IsReadyToShoot()) return ApplyState(WidgetState::Idle);
  std::vector<engine::RaycastHit> hits =
      engine::physics::RaycastAll(cameraController_->Ray(), kRayLength);
  // Hits past the first ten, in the order the ray cast returned them, are not looked at.
  if (hits.size() > kHits) hits.resize(kHits);
  const Ref<MobsManager> mobs = GetSharedObject<MobsManager>();
  for (const engine::RaycastHit& hit : hits) {
    const auto* link =
        hit.collider ? hit.collider->Object().GetComponentInParent<MobHierarchy>() : nullptr;
    MobController* mob = link ? mobs->TryGetMobByInstance(&link->Object()) : nullptr;
    // Scenery and mobs without a usable id are passed over. The first mob with an id decides, even
    // when GetState answers Idle for it, so later hits cannot override it.
    if (!mob || !mob->Entry || mob->Entry->Id == 0) continue;
    return ApplyState(GetState(mob->Entry->Id));
  }
  ApplyState(WidgetState::Idle);
}

CityBuilderUiAimController::WidgetState CityBuilderUiAimController::GetState(int32_t mobId) const {
  // Comes before the settings check because a building target is known from the model alone.
  if (mobId == model_->buildingTargetId) {
    // One unit is enough: a balance of 1 gives BuildEnough and 0 gives BuildInsufficient. A
    // missing money model counts as no money.
    return moneyModel_ && moneyModel_->Value() > 0 ? WidgetState::BuildEnough
                                                   : WidgetState::BuildInsufficient;
  }
  if (!settings_) return WidgetState::Idle;
  if (mobId == settings_->TaxTarget.Id() && incomeViewController_ &&
      incomeViewController_->activatorInteractive) {
    // CollectEmpty needs a bag that is present and Inactive; with no bag the answer is Collect.
    const CityTargetViewController* bag = incomeViewController_->Activator();
    return bag && bag->currentState == ActivatorState::Inactive ? WidgetState::CollectEmpty
                                                                : WidgetState::Collect;
  }
  if (mobId == settings_->TrainTarget.Id()) return WidgetState::Leave;
  return WidgetState::Idle;
}

void CityBuilderUiAimController::ApplyState(WidgetState state) {
  // Update calls this every time, so the widget is touched just when the state changes.
  if (state == currentState_) return;
  // Stored before the widget is checked, so that the auto-raycaster is still told the truth when
  // there is no widget.
  currentState_ = state;
  // Without a widget there is nothing to show.
  if (!moneyWidget_) return;
  UiMoneyValidWidget& widget = *moneyWidget_;
  // All four parts are cleared first, so that going from Leave to Collect, for example, does not
  // leave the label beside the icon.
  widget.check->SetActive(false);
  widget.cross->SetActive(false);
  widget.moneyIcon->Object().SetActive(false);
  widget.label->Object().SetActive(false);
  const bool shown = state != WidgetState::Idle && state != WidgetState::Undefined;
  widget.Object().SetActive(shown);
  // The icons below come from the settings, so nothing more is drawn without them.
  if (!shown || !settings_) return;
  switch (state) {
    case WidgetState::BuildEnough:
    case WidgetState::BuildInsufficient:
      (state == WidgetState::BuildEnough ? widget.check : widget.cross)->SetActive(true);
      // Building shows the currency that is spent, while collecting, below, shows the one that is
      // earned.
      return ShowIcon(settings_->MoneyType.Entry());
    case WidgetState::Collect:
    case WidgetState::CollectEmpty:
      (state == WidgetState::Collect ? widget.check : widget.cross)->SetActive(true);
      return ShowIcon(settings_->IncomeType.Entry());
    case WidgetState::Leave:
      widget.label->SetText(Localisation::Get("UI_CityBuilderCityComplete"));
      widget.label->Object().SetActive(true);
      return;
    default: return;
  }
}

void CityBuilderUiAimController::ShowIcon(const RowRef<MoneyEntry>& money) {
  // Without a money row the icon stays hidden, as ApplyState left it.
  if (!money || !moneyWidget_) return;
  iconsManager_->AssignIcon(money->Icon, *moneyWidget_->moneyIcon);
  moneyWidget_->moneyIcon->Object().SetActive(true);
}

}  // namespace zavudu
