#include "meta/invite/level_end_windows.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/game_state_manager.h"
#include "gameplay/states/level_events.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/item_purchase.h"
#include "meta/invite/ui_invite_controller.h"
#include "meta/items/ui_item_window.h"
#include "tables/economy/inventory_tables.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {
namespace {

/// The inventory row of the item whose window was chosen and not yet up; 0 for none.
constexpr const char* kItemPending = "ITEM_UNLOCK_PENDING";

InventoryItemModel* ItemOfRow(InventoryManager& inventory, int32_t row) {
  for (const auto& item : inventory.AllItems()) {
    if (row != 0 && item->Entry->Id == row) return item.get();
  }
  return nullptr;
}

}  // namespace

void LevelEndWindows::Initialize() {
  AddDisposable(context->events.Subscribe<LevelFinishedGlobalEvent>(
      this, &LevelEndWindows::HandleLevelFinished));
}

void LevelEndWindows::HandleLevelFinished() {
  const LevelFinishedEventArgs& args = LevelFinishedGlobalEvent::args;
  won_ = args.IsWin && args.LevelType == GameStateEnum::Campaign;
  if (const auto scene = TryGetSharedObject<LevelSceneController>()) level_ = scene->levelArgs;
}

bool LevelEndWindows::Choose() {
  chosen_.clear();
  announced_.clear();
  if (!won_) return false;
  won_ = false;
  std::optional<int32_t> invite = UIInviteController::ShouldOpen(level_, *context);
  // A waiting value that names no invitation would open a screen without a way on: it is dropped.
  if (invite && !UIInviteController::IsInvitation(*invite)) invite.reset();
  LocalData::SetValue<int32_t>(UIInviteController::INVITE_PENDING, invite.value_or(0));
  InventoryItemModel* item = UnannouncedItem();
  LocalData::SetValue<int32_t>(kItemPending, item ? item->Entry->Id : 0);
  if (item) {
    GetSharedObject<SelectedInventoryItemHolder>()->Select(item);
    adItem_ = item->ForAds() ? item : nullptr;
    chosen_ = adItem_ ? "ItemBuyForAds" : "ItemPurchase";
    announced_ = AnnouncedKey(*item);
  } else if (invite) {
    chosen_ = "ContractsInvite";
  }
  return !chosen_.empty();
}

void LevelEndWindows::OpenChosen() {
  // The item is told of once its window is up: a game ended before that tells of it again.
  if (!announced_.empty()) {
    LocalData::SetValue<bool>(std::exchange(announced_, {}), true);
    LocalData::SetValue<int32_t>(kItemPending, 0);
  }
  if (!chosen_.empty()) OpenWindow(std::exchange(chosen_, {}));
}

InventoryItemModel* LevelEndWindows::UnannouncedItem() const {
  // A stage lost and played again reaches the same progress: the item was told of the first time.
  const auto due = [](const InventoryItemModel* item) {
    return item && !item->Bought() && !LocalData::GetValueSafe<bool>(AnnouncedKey(*item), false);
  };
  InventoryItemModel* item = GetSharedObject<CampaignItemsUnlockingManager>()->GetCurrentItem(true);
  if (due(item)) return item;
  // One chosen as the game ended, before its window was up, is told after the next win.
  item = ItemOfRow(*GetSharedObject<InventoryManager>(),
                   LocalData::GetValueSafe<int32_t>(kItemPending, 0));
  return due(item) ? item : nullptr;
}

std::string LevelEndWindows::AnnouncedKey(const InventoryItemModel& item) {
  return "ITEM_UNLOCK_ANNOUNCED_" + std::to_string(item.Entry->Id);
}

void LevelEndWindows::OpenWindow(std::string_view techTitle) {
  if (adItem_) {
    if (const auto window =
            GetSharedObject<UIManager>()->TryGetElement<UIItemBuyForAdsWindowController>())
      AddDisposable(window->OnAdWatched.Subscribe(this, &LevelEndWindows::GrantAdItem));
  }
  for (const auto& row : context->content->GetMap<WindowsEntry>()) {
    if (row->TechTitle != techTitle) continue;
    window_ = row->Id;
    return GetSharedObject<WindowsManager>()->OpenWindow(row, true);
  }
  Exc::Report(ExcMap::CONTENT_MISSING_DATA, "No such window", this, std::string(techTitle));
}

bool LevelEndWindows::WindowOpen() const {
  // An offer that a button brings up over the window sends it back in line, not away.
  return window_ != 0 && GetSharedObject<WindowsManager>()->IsOpenOrWaiting(window_);
}

void LevelEndWindows::GrantAdItem() {
  InventoryItemModel* item = std::exchange(adItem_, nullptr);
  if (!item || !PurchaseInventoryItem(*context, *item, true)) return;
  GetSharedObject<SelectedInventoryItemHolder>()->Select(item);
  OpenWindow("NewItem");
}

void LevelEndWindowsGameState::Start() {
  const Ref<GameStateManager> states = context_->GetSharedObject<GameStateManager>();
  const LevelProgress progress = states->GetProgress();
  // A window's buttons leave the level by setting Complete again, even while it opens.
  states->SetProgress(LevelProgress::Idle);
  const Ref<LevelEndWindows> windows = context_->TryGetSharedObject<LevelEndWindows>();
  if (!windows || !windows->Choose()) return states->SetProgress(progress);
  status_ = engine::TaskStatus::Running;
  // The window opens on the way on, not over the reward that the player is watching land.
  waiting_ = true;
  hiding_ = false;
}

bool LevelEndWindowsGameState::HideResultScreen() {
  const auto ui = context_->TryGetSharedObject<UIManager>();
  const auto result =
      ui ? ui->TryGetElement<UIElementController>(ZavuduUiUiElement::Reward) : nullptr;
  if (!result || !result->IsOnScreen()) return false;
  // Once: hidden again each frame, the screen would end its fade at once.
  if (!hiding_) result->SetActive(false);
  hiding_ = true;
  return true;
}

engine::TaskStatus LevelEndWindowsGameState::OnUpdate() {
  if (status_ != engine::TaskStatus::Running) return status_;
  // Left before its window opened, the level tells of its item after the next win instead.
  if (context_->GetSharedObject<GameStateManager>()->GetProgress() == LevelProgress::Complete)
    return status_ = engine::TaskStatus::Success;
  if (waiting_) {
    if (HideResultScreen()) return status_;
    waiting_ = false;
    if (const Ref<LevelEndWindows> windows = context_->TryGetSharedObject<LevelEndWindows>())
      windows->OpenChosen();
  }
  const Ref<LevelEndWindows> windows = context_->TryGetSharedObject<LevelEndWindows>();
  if (!windows || !windows->WindowOpen()) context_->GetSharedObject<LevelsProvider>()->ResetLevel();
  return status_;
}

}  // namespace zavudu
