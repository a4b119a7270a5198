#include "ui/battle/chests/ui_three_chests.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_tweens.h"
#include "gameplay/levels/levels_provider.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_args.h"
#include "model/levels/reward_commands.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "shop/header/ui_header_resources_controller.h"
#include "shop/widgets/ui_label_icon_bonus_slot.h"
#include "tables/economy/bonus_tables.h"
#include "tables/ids/ui_ids.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/reward_tables.h"
#include "ui/battle/money/resource_widget.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

constexpr float kFade = 0.3f;
constexpr int32_t kLastChestSound = 25;
constexpr int32_t kChestSound = 24;
/// The chests opened before the one that pays the best reward.
constexpr int32_t kBestChest = 2;

void SetLabel(const Ref<UILabeledButton>& button, const std::string& key) {
  if (button && button->Label) button->Label->SetText(UiText(key));
}

}  // namespace

void UIThreeChestsHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("items", items);
  fields.Add("headerLabel", headerLabel);
  fields.Add("bestRewardLabel", bestRewardLabel);
  fields.Add("bestRewardIcon", bestRewardIcon);
  fields.Add("declineButton", declineButton);
  fields.Add("continueButton", continueButton);
}

UIThreeChestsController::UIThreeChestsController(UIThreeChestsHierarchy& hierarchy,
                                                 Context& context)
    : hierarchy_(hierarchy), context_(context) {
  hierarchy.SetActive(true);
  const auto bus = context.GetSharedObject<ActionsBusController>();
  for (const Ref<UILabeledButton>& button : {hierarchy.declineButton, hierarchy.continueButton}) {
    if (!button || !button->Button) continue;
    AddDisposable(bus->Register(UiElement::CommonButton, *button->Button, {this, &Self::Hide}));
    // The chests can only go on: the back key presses whichever of the two shows.
    BackKey::Register(button->Button);
  }
  for (size_t i = 0; i < hierarchy.items.size(); ++i) {
    if (!hierarchy.items[i]) continue;
    const Ref<UIThreeChestsItemController> item =
        AddDisposable(std::make_unique<UIThreeChestsItemController>(
            *hierarchy.items[i], context, static_cast<int32_t>(i),
            Delegate<int32_t()>(this, [this] { return GetOpenedChestsCount(); })));
    AddDisposable(item->OnClick.Subscribe(this, [this] { SetLocked(true); }));
    AddDisposable(item->OnOpened.Subscribe(this, &Self::HandleOpened));
    AddDisposable(item->OnAnimationComplete.Subscribe(this, &Self::HandleRevealed));
    AddDisposable(item->OnAdClosed.Subscribe(this, &Self::HandleAdClosed));
    item->HoldAdWhile({this, &Self::PayCounting});
    items_.push_back(item);
  }
  // Which chest the free opening goes to is the player's choice, so before any opening the back
  // key picks none: it says to tap one, and the chests stay. Once one is open, it says "No thanks".
  // The free buttons show only while no chest is open, and "No thanks" only once the opening has
  // played.
  const Ref<UIThreeChestsItemHierarchy>& first =
      hierarchy.items.empty() ? Ref<UIThreeChestsItemHierarchy>() : hierarchy.items.front();
  if (first && first->freeButton)
    BackKey::Register(first->freeButton->Button,
                      [] { MessageBroadcaster::ReportInfo(UiText("UI_Chest_PickOne")); });
  UpdateStates();
  SetLocked(true);
  SetLabel(hierarchy.declineButton, "UI_NoThanks");
  SetLabel(hierarchy.continueButton, "UI_Level_Next");
  if (hierarchy.headerLabel) hierarchy.headerLabel->SetText(UiText("UI_Chest_BestReward"));
}

UIThreeChestsController::~UIThreeChestsController() = default;

bool UIThreeChestsController::ShouldShow(const LevelArgs& level) {
  return level.type == GameStateEnum::Campaign && level.chapterLevel &&
         level.chapterLevel->ShouldShowAfter(ShowAfterLevel::ThreeChests);
}

UIThreeChestsController::State UIThreeChestsController::GetItemState(int32_t index) const {
  if (openedItems_.empty()) return State::Free;
  return openedItems_.contains(index) ? State::Opened : State::ForAds;
}

void UIThreeChestsController::UpdateStates() {
  for (const Ref<UIThreeChestsItemController>& item : items_) {
    if (item) item->SetState(GetItemState(item->Index));
  }
  const int32_t opened = GetOpenedChestsCount();
  const auto total = static_cast<int32_t>(items_.size());
  if (hierarchy_->declineButton) hierarchy_->declineButton->SetActive(opened > 0 && opened < total);
  if (hierarchy_->continueButton) hierarchy_->continueButton->SetActive(opened == total);
}

void UIThreeChestsController::SetLocked(bool locked) {
  if (hierarchy_->canvasGroup) {
    hierarchy_->canvasGroup->SetBlocksRaycasts(!locked);
    hierarchy_->canvasGroup->SetInteractable(!locked);
  }
  for (const Ref<UIThreeChestsItemController>& item : items_) {
    if (item) item->SetLocked(locked);
  }
}

void UIThreeChestsController::Show() {
  shown_ = true;
  SetLocked(false);
  ShowBestReward();
  float delay = 0.35f;
  for (const Ref<UIThreeChestsItemController>& item : items_) {
    if (!item) continue;
    item->Show(delay, 0.2f);
    delay += 0.1f;
  }
  if (!hierarchy_->canvasGroup) return;
  // They fade in with the screen that holds them, from its first frame: after a delay, that
  // screen would stand in view first with its wave's header and no rewards under it.
  engine::tween::KillAllOf(*hierarchy_->canvasGroup);
  engine::tween::Fade(*hierarchy_->canvasGroup, 1, kFade);
}

void UIThreeChestsController::ShowBestReward() {
  bestRoll_.reset();
  const RowRef<BonusEntry> best =
      ThreeChestsSharedUtils::GetChestBonus(*context_.content, kBestChest);
  if (!best) return;
  bestRoll_ = RollForDisplay(context_, *best);
  if (bestRoll_->shown.empty()) return;
  const std::shared_ptr<ItemViewData> data = GetViewData(*bestRoll_->shown.front());
  if (!data) return;
  if (hierarchy_->bestRewardLabel)
    hierarchy_->bestRewardLabel->SetText(std::to_string(data->count));
  if (hierarchy_->bestRewardIcon && data->icon)
    context_.GetSharedObject<IconsManager>()->AssignIcon(data->icon, *hierarchy_->bestRewardIcon);
}

void UIThreeChestsController::Hide() {
  shown_ = false;
  SetLocked(true);
  if (!hierarchy_->canvasGroup) return OnHided.SafeInvoke();
  engine::tween::KillAllOf(*hierarchy_->canvasGroup);
  engine::tween::Fade(*hierarchy_->canvasGroup, 0, kFade).OnComplete({this, [this] {
                                                                        OnHided.SafeInvoke();
                                                                      }});
}

void UIThreeChestsController::Reset() {
  shown_ = false;
  SetLocked(true);
  if (hierarchy_->canvasGroup) hierarchy_->canvasGroup->SetAlpha(0);
}

void UIThreeChestsController::HandleOpened(UIThreeChestsItemController& item) {
  // The chests answer again once this one shows what it paid: a tap on another chest's ad before
  // then would hide the opening behind the ad.
  if (openedItems_.contains(item.Index)) return SetLocked(revealing_ > 0);
  ++revealing_;
  SetLocked(true);
  const int32_t opened = GetOpenedChestsCount();
  AddThreeChestsBonusCommand command;
  command.openedCount = opened;
  if (const RowRef<BonusEntry> bonus =
          ThreeChestsSharedUtils::GetChestBonus(*context_.content, opened)) {
    if (opened == kBestChest && bestRoll_) {
      item.SetBonus(*bestRoll_);
      command.rolledItems = bestRoll_->all;
    } else {
      command.rolledItems = item.SetBonus(*bonus).all;
    }
  }
  context_.GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  openedItems_.insert(item.Index);
  for (const Ref<UIThreeChestsItemController>& other : items_) {
    if (other && other->Index != item.Index) other->SetState(GetItemState(other->Index));
  }
  const bool all = GetOpenedChestsCount() == static_cast<int32_t>(items_.size());
  if (const auto audio = context_.TryGetSharedObject<AudioManager>())
    audio->PlaySound(SoundArgs(all ? kLastChestSound : kChestSound));
  SendStatistics();
}

void UIThreeChestsController::HandleRevealed() {
  revealing_ = std::max(0, revealing_ - 1);
  UpdateStates();
  if (shown_ && revealing_ == 0) SetLocked(false);
}

void UIThreeChestsController::HandleAdClosed(UIThreeChestsItemController&) {
  // An ad closed without paying must not leave the chests locked. Hidden chests stay locked: any
  // rewarded ad's close comes here, the boost's too, and unlocked they would lie, unseen, over
  // the screen's buttons and take the back key. A chest still opening unlocks them itself.
  if (shown_ && revealing_ == 0) SetLocked(false);
}

bool UIThreeChestsController::PayCounting() {
  const auto ui = context_.TryGetSharedObject<UIManager>();
  const auto header = ui ? ui->TryGetElement<UIHeaderResourcesController>() : nullptr;
  for (const Ref<UIThreeChestsItemController>& item : items_) {
    if (!item || !openedItems_.contains(item->Index)) continue;
    if (item->PayOnTheWay()) return true;
    const MoneyValue& pay = item->Money();
    // A widget that the bar has not made counts nothing; asking must not make one.
    const auto widget = header && pay.Entry() ? header->FindWidget(pay.Type()) : nullptr;
    if (widget && widget->Counting()) return true;
  }
  return false;
}

void UIThreeChestsController::SendStatistics() {
  const auto levels = context_.TryGetSharedObject<LevelsProvider>();
  const auto statistics = context_.TryGetSharedObject<ZavuduStatistics>();
  if (!levels || !statistics) return;
  statistics->SendThreeChests(
      {.chestNumber = GetOpenedChestsCount(),
       .stage = levels->GetStatisticsTitle(levels->GetLevelWithOffset(-1))});
}

void UIThreeChestsController::OnDispose() {
  if (hierarchy_) hierarchy_->SetActive(false);
}

}  // namespace zavudu
