/*
 * Runs the bag that holds the city's income. Each engine update reads the collectable sum and
 * drives the bag's bar, its state and the money pile. A hit on the bag, or a direct call of
 * TryCollect, hands the payment to CityIncomeController and then plays a count-down and flying
 * icons, which are only for show. The two paths meet in activatorInteractive: it is off during the
 * count-down, so Update leaves text, bar and pile to the tween until EndPayOut turns it on again.
 */
#include "meta/city/city_income_view_controller.h"

#include <algorithm>
#include <cmath>

#include "assets/audio/audio_manager.h"
#include "assets/audio/sound_args.h"
#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "assets/tables/graphics_tables.h"
#include "content/localisation/localisation.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "meta/city/city_builder_controller.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_income_controller.h"
#include "meta/city/city_settings.h"
#include "meta/city/city_target_view_controller.h"
#include "meta/city/grid_stack_view.h"
#include "model/money/money_utils.h"
#include "shop/header/ui_header_resources_controller.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/shop_tables.h"
#include "tables/levels/city_tables.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

// The share is compared strictly: with a cap of 1000, a sum of 990 is not yet full and 991 is.
constexpr float kFullShare = 0.99f;
constexpr float kPayOutSeconds = 1;
constexpr char kStackObject[] = "Bag_money_3";

}  // namespace

CityIncomeViewController::CityIncomeViewController() = default;
CityIncomeViewController::~CityIncomeViewController() = default;

void CityIncomeViewController::Initialize() {
  settings_ = CitySettings(*context);
  model_ = GetSharedObject<CityBuilderModel>();
  incomeController_ = GetSharedObject<CityIncomeController>();
  LoadStack();
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &CityIncomeViewController::Update));
  AddDisposable(
      context->events.Subscribe<RequestMobDamageEvent>(this, &CityIncomeViewController::HandleHit));
  // The pile and both subscriptions are set up before this test, so the service still runs without
  // settings; only the bag needs the row, for its mob id and money type.
  if (!settings_) return;
  // Looks only at the mobs present now and stops at the first match; a mob that joins later does
  // not become the bag.
  for (const auto& mob : GetSharedObject<MobsManager>()->EnemyMobs()) {
    if (!mob->Entry || mob->Entry->Id != settings_->TaxTarget.Id()) continue;
    bag_ = mob.get();
    activator = std::make_unique<CityTargetViewController>(
        *context, *mob, CityTargetViewController::kIncome, settings_->IncomeType.Entry());
    activator->SetMessage(true);
    break;
  }
}

void CityIncomeViewController::OnDispose() {
  // Killed before the activator goes, since each tick of the pay-out writes through `activator`
  // without a null test.
  if (payOut_) engine::tween::Kill(payOut_);
  activator.reset();
}

// A pile already in the scene, even an inactive one, is used as it is. Otherwise the model is
// requested and Instantiate finishes the work as the load's callback; until then `view_` is null
// and Update leaves the pile out.
void CityIncomeViewController::LoadStack() {
  if ((view_ = engine::FindComponent<GridStackView>(engine::Inactive::Include)))
    return BuildStack();
  const RowRef<ItemModelEntry> model = settings_ ? settings_->MoneyModel.Entry() : nullptr;
  const std::optional<std::string> path = model ? model->TryGetFullBundlePath() : std::nullopt;
  if (!path) return;
  LoadFileArgs request(*path, FileType::UncompressedBundle);
  request.callback = {this, &CityIncomeViewController::Instantiate};
  GetSharedObject<FilesManager>()->AddLoadTask(std::move(request));
}

void CityIncomeViewController::Instantiate(const std::shared_ptr<FileHolder>& file) {
  engine::SceneObject* holder = engine::FindObject(kStackObject);
  engine::SceneObject* made =
      holder && file ? RenderHierarchyUtils::TryInstantiate(*file) : nullptr;
  if (!made) return;
  made->SetParent(holder, engine::Keep::Local);
  GridStackView& stack = holder->AddComponent<GridStackView>();
  stack.templateObject = made;
  stack.templateObject->SetActive(false);
  // 2 * 20 * 3 gives 120 cells. The size must be set before BuildStack, which derives the rebuild
  // step from it.
  stack.size = {2, 20, 3};
  stack.padding = engine::Vec3(0.05f);
  stack.offset = engine::Vec3(-0.31f, 1, -0.31f);
  view_ = &stack;
  BuildStack();
}

void CityIncomeViewController::BuildStack() {
  view_->progress = viewProgress_;
  const float cells = static_cast<float>(view_->size.x * view_->size.y * view_->size.z);
  // One cell's share is the smallest change worth a rebuild: 120 cells give about 0.0083. A grid
  // without cells gets 1, which avoids dividing by zero.
  dirtyStep_ = cells > 0 ? 1 / cells : 1;
  view_->Build();
}

void CityIncomeViewController::Update() {
  if (!activatorInteractive) return;
  const int32_t collectable = incomeController_->GetCurrentIncomeCapped();
  const int32_t cap = incomeController_->GetCurrentCap();
  const float share = cap > 0 ? static_cast<float>(collectable) / static_cast<float>(cap) : 0;
  if (activator) {
    const bool full = share > kFullShare;
    activator->SetMessage(full);
    if (full) activator->SetMessageText(Localisation::Get("UI_CityBuilderMoneyFull"));
    const bool shown = model_->currentCity && collectable > model_->currentCity->CollectMinimum;
    // Full is tested first, so a full bag attracts even below the minimum. Otherwise the sum must
    // exceed the minimum: with a minimum of 100, 100 stays hidden and 101 shows.
    activator->SetState(full    ? ActivatorState::Attracting
                        : shown ? ActivatorState::Active
                                : ActivatorState::Hidden,
                        true);
    activator->SetText(MoneyUtils::FormatNumber(collectable), share, true, true);
  }
  if (!view_) return;
  const int32_t maxCap = incomeController_->GetMaxCap();
  // The bar is measured against the present cap but the pile against the cap of a fully built
  // city, so a full bar can go with a low pile.
  float progress = maxCap > 0 ? static_cast<float>(collectable) / static_cast<float>(maxCap) : 0;
  // Any income shows as at least one step: 30 of a maximum of 12000 is 0.0025 and is raised to
  // 0.0083.
  if (progress > 0 && progress < dirtyStep_) progress = dirtyStep_;
  if (std::abs(progress - viewProgress_) >= dirtyStep_) SetProgress(progress);
}

void CityIncomeViewController::SetProgress(float progress) {
  viewProgress_ = progress;
  if (view_) BuildStack();
}

void CityIncomeViewController::HandleHit() {
  const DamageArgs& args = RequestMobDamageEvent::args;
  // `bag_` is tested first, so a hit without a target cannot match a missing bag.
  if (!bag_ || args.targetMob.Get() != bag_.Get()) return;
  if (engine::SceneObject* instance = bag_->Instance()) {
    // Kinematic bodies do not react to forces; clearing the flag lets the hinged parts move with
    // the hit.
    for (engine::HingeJoint* joint :
         instance->GetComponentsInChildren<engine::HingeJoint>(engine::Inactive::Include)) {
      if (auto* body = joint->Object().GetComponent<engine::Rigidbody>()) body->SetKinematic(false);
    }
  }
  bag_->MobData.alive = false;
  TryCollect();
}

bool CityIncomeViewController::TryCollect() {
  // Taken before CollectIncome, because the count-down and the icons show the sum being paid out.
  visualIncome_ = incomeController_->GetCurrentIncomeCapped();
  if (visualIncome_ <= 0) return false;
  if (model_->tutorialMode == CityBuilderTutorialMode::Tax) {
    model_->tutorialMode = CityBuilderTutorialMode::Upgrade;
    if (const auto city = context->TryGetSharedObject<CityBuilderController>()) city->ApplyLevel();
  }
  activatorInteractive = false;
  incomeController_->CollectIncome();
  if (activator) {
    // The safe has just been emptied: its pay-out counts down under no word of it being full.
    activator->SetMessage(false);
    activator->SetState(ActivatorState::Active, true);
  }
  // Read before the pay-out starts to shrink the pile.
  const int32_t icons = view_ ? view_->GetCount() : 0;
  // Without a pile there is no pay-out to wait for, so the bag is ready again at once.
  if (view_ && activator) {
    PlayPayOut();
  } else {
    activatorInteractive = true;
  }
  FlyIcons(icons);
  return true;
}

// Stores the starting values, then runs t from 1 to 0 and scales them all by it. An income of 500
// with a cap of 1000 starts the bar at 0.5; at t = 0.5 the text says 250, the bar aims at 0.25 and
// the pile is at half its start.
void CityIncomeViewController::PlayPayOut() {
  animData_ = {.viewProgress = viewProgress_, .income = visualIncome_, .t = 1};
  const int32_t cap = incomeController_->GetCurrentCap();
  animData_.sliderProgress =
      cap > 0 ? static_cast<float>(visualIncome_) / static_cast<float>(cap) : 0;
  if (payOut_) engine::tween::Kill(payOut_);
  payOut_ = &engine::tween::Float(*this, 1, 0, kPayOutSeconds, [this](float t) {
               ShowPayOut(t);
             }).OnComplete({this, &CityIncomeViewController::EndPayOut});
}

void CityIncomeViewController::ShowPayOut(float t) {
  animData_.t = t;
  // Sets the bar directly, since a fill tween started on each tick would compete with this one.
  activator->SetText(MoneyUtils::FormatNumber(static_cast<int64_t>(t * animData_.income)),
                     t * animData_.sliderProgress, true, false);
  SetProgress(t * animData_.viewProgress);
}

void CityIncomeViewController::EndPayOut() {
  activatorInteractive = true;
  // Not lazy, so the bar also loses the small remainder that the lazy ticks may have left.
  if (activator) activator->SetText(MoneyUtils::FormatNumber(0), 0, false, true);
}

// Needs the flying icons element and the header's widget for this money; without them there are no
// icons and no sound. The payment has been handed over before this, so returning early costs only
// the show.
void CityIncomeViewController::FlyIcons(int32_t iconsCount) {
  const auto ui = context->TryGetSharedObject<UIManager>();
  if (!ui || !settings_ || !ui->TryGetElement<UIElementController>(UiUiElement::FlyingIcons))
    return;
  const auto header = ui->TryGetElement<UIHeaderResourcesController>(UiUiElement::HeaderMoney);
  if (!header || !header->TryGetWidget(settings_->IncomeType.Id())) return;
  engine::Vec2 start{};
  engine::Camera* camera = engine::Camera::Main();
  if (camera && bag_ && bag_->Instance()) {
    const engine::Vec3 screen = camera->WorldToScreenPoint(bag_->Instance()->Position());
    start = {screen.x, screen.y};
  }
  // The event carries its data in static fields, so both must be set before Invoke.
  FlyingIconsGlobalEvent::moneyType = settings_->IncomeType.Id();
  FlyingIconsGlobalEvent::args = {
      .count = visualIncome_, .iconsCount = iconsCount, .startPosition = start};
  context->events.Invoke<FlyingIconsGlobalEvent>();
  PlayFinishSound();
}

void CityIncomeViewController::PlayFinishSound() {
  const std::shared_ptr<Content> content = context->FindContent();
  const RowRef<ShopSettingsEntry> shop =
      content ? content->GetSettings<ShopSettingsEntry>() : nullptr;
  if (!shop || shop->FinishPurchaseSound.Id() == 0) return;
  if (const auto audio = context->TryGetSharedObject<AudioManager>())
    audio->PlaySound(SoundArgs(shop->FinishPurchaseSound.Id()));
}

}  // namespace zavudu
