/*
 * Decides for each meta tab whether it is locked, which texts explain the lock and whether it
 * earns a badge. Providers subscribe in `OnInit` to shared commands, item events or money, and
 * answer each with `InvokeUpdate`, after which the menu's service asks for the state again. Locks
 * compare the levels reached with a requirement from content, and one A/B test id overrides this
 * for contracts and the city. In the city provider the lock query also prepares the data for the
 * badge query.
 */
#include "meta/menu/tab_providers.h"

#include <algorithm>
#include <climits>

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "core/time/time_manager.h"
#include "gameplay/levels/free_text.h"
#include "gameplay/settings/main_game_settings.h"
#include "meta/city/city_builder_levels_provider.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_builder_tab_ui_controller.h"
#include "meta/city/city_commands.h"
#include "meta/city/city_income_controller.h"
#include "meta/inventory/inventory_manager.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/contract_commands.h"
#include "model/levels/level_commands.h"
#include "model/levels/levels_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/schema/city_models.h"
#include "model/schema/money_models.h"
#include "model/schema/shop_models.h"
#include "model/schema/user_models.h"
#include "model/shop/shop_commands.h"
#include "model/store/shared_model_manager.h"
#include "shop/model/shop_events.h"
#include "shop/model/shop_item_model.h"
#include "shop/model/shop_model.h"
#include "tables/economy/inventory_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"
#include "tables/levels/city_tables.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {

namespace {

// Under this id the contracts and city tabs stay locked at any level count; the shop and the
// inventory do not look at it.
constexpr int32_t kShortTabsAbTest = 8;

int32_t AbTestId(Context& context) {
  return context.GetSharedObject<ISharedModelManager>()->GetNode<AbTestSharedModel>()->AbTestId();
}

int32_t LevelsComplete(Context& context) {
  return LevelsSharedHelper::LevelsReached(*context.GetSharedObject<ISharedModelManager>());
}

bool IsCampaign(const CompleteLevelCommand& command) {
  return command.LevelArgs.type == GameStateEnum::Campaign;
}

// Empty when no content is found, so callers have to test the row before using it.
RowRef<ZavuduBuildingSettingsEntry> BuildingSettings(const Context& context) {
  const std::shared_ptr<Content> content = context.FindContent();
  return content ? content->GetSettings<ZavuduBuildingSettingsEntry>() : nullptr;
}

}  // namespace

bool CheckContractsUnlocked(Context& context, int32_t& requirement) {
  const std::shared_ptr<Content> content = context.FindContent();
  const auto settings = content ? content->TryGetSettings<ZavuduGameMainSettingsEntry>() : nullptr;
  // Set before either return, so the caller has a number for its lock text even when the answer is
  // false. Without a settings row it is the default of a freshly made entry.
  requirement = settings ? settings->contractsOpenRequirement
                         : ZavuduGameMainSettingsEntry().contractsOpenRequirement;
  if (AbTestId(context) == kShortTabsAbTest) return false;
  // Reaching the number is enough: with a requirement of 10, 9 levels leave the tab locked and 10
  // open it.
  return LevelsComplete(context) >= requirement;
}

std::string ShopButtonNotificationsProvider::ButtonTitle() const {
  return FreeText("UI_MainMenu_Shop");
}

void ShopButtonNotificationsProvider::OnInit() {
  shopModel_ = context_->GetSharedObject<ShopModel>();
  timeManager_ = context_->GetSharedObject<ITimeManager>();
  for (const auto& [id, item] : shopModel_->GetItems()) {
    if (item) AddDisposable(item->ViewedStatusChanged.Subscribe(this, [this] { InvokeUpdate(); }));
  }
  const auto commands = context_->GetSharedObject<ISharedCommandsManager>();
  AddDisposable(
      commands->AddCommandHandler<PurchaseShopItemCommand>(this, [this] { InvokeUpdate(); }));
  AddDisposable(commands->AddCommandHandler<CompleteLevelCommand>(
      this, &ShopButtonNotificationsProvider::HandleLevelComplete));
}

void ShopButtonNotificationsProvider::HandleLevelComplete(const CompleteLevelCommand& command) {
  // Raised only when there is something to show; the lock is not tested here, because the
  // listening service does that itself.
  if (IsCampaign(command) && HasNotifications()) InvokeUpdate();
}

bool ShopButtonNotificationsProvider::HasNotifications() {
  for (const auto& [id, item] : shopModel_->GetItems()) {
    // An active item counts while it is unviewed, and a viewed one counts again once its timer has
    // run out.
    if (item && item->Active() && (!item->ViewedStatus() || TimerRanOut(*item))) return true;
  }
  return false;
}

bool ShopButtonNotificationsProvider::TimerRanOut(const ShopItemModel& item) const {
  const RowRef<ShopItemsEntry> row = item.Entry() ? item.Entry()->ShopItem.Entry() : nullptr;
  if (!row || row->Timer.Items().empty()) return false;
  const auto record = item.SharedModel();
  // A timed item without a shared record counts as run out, as there is no purchase time to
  // measure from.
  if (!record) return true;
  // The first timer entry alone decides. With 30 seconds left the item is not ready; at 0 or below
  // it is.
  return row->Timer.Items().front()->SecondsLeft(timeManager_->CurrentTimestamp(),
                                                 record->LastPurchaseTimestamp()) <= 0;
}

bool ShopButtonNotificationsProvider::IsLocked(std::string& message, std::string& requirement) {
  message.clear();
  requirement.clear();
  if (ShopDeveloperSettings::unlockShop) return false;
  const std::shared_ptr<Content> content = context_->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  // Without settings the tab is locked and both texts stay empty, since there is no level to name.
  if (!settings) return true;
  if (LevelsComplete() >= settings->ShopUnlockLevel) return false;
  LockTexts(settings->ShopUnlockLevel, "UI_ShopLockedMessage", message, requirement);
  return true;
}

std::string InventoryButtonNotificationsProvider::ButtonTitle() const {
  return FreeText("UI_MainMenu_Inventory");
}

void InventoryButtonNotificationsProvider::OnInit() {
  inventoryManager_ = context_->GetSharedObject<InventoryManager>();
  for (const auto& item : inventoryManager_->AllItems()) {
    AddDisposable(item->ViewedStatusChanged.Subscribe(this, [this] { InvokeUpdate(); }));
  }
  AddDisposable(
      context_->GetSharedObject<ISharedCommandsManager>()->AddCommandHandler<CompleteLevelCommand>(
          this, &InventoryButtonNotificationsProvider::HandleLevelComplete));
}

void InventoryButtonNotificationsProvider::HandleLevelComplete(
    const CompleteLevelCommand& command) {
  if (IsCampaign(command) && HasNotifications()) InvokeUpdate();
}

bool InventoryButtonNotificationsProvider::HasNotifications() {
  return std::ranges::any_of(inventoryManager_->AllItems(), [](const auto& item) {
    // An item earns the badge when it is unlocked, not a default one, not yet viewed, and not of
    // the kind that is hidden while the player lacks it.
    return !item->Locked() && !item->IsDefaultItem() && !item->ViewedStatus() &&
           !item->Entry->HideIfNotHave;
  });
}

bool InventoryButtonNotificationsProvider::IsLocked(std::string& message,
                                                    std::string& requirement) {
  message.clear();
  requirement.clear();
  if (InventoryDeveloperSettings::unlockAllItems) return false;
  // The tab opens with the earliest non-default item. With unlock levels 7 and 4 `lowest` ends at
  // 4, so 3 levels keep it locked and 4 open it. `INT32_MAX` left over means that no such item
  // exists, and the tab is then open.
  int32_t lowest = INT32_MAX;
  for (const auto& item : inventoryManager_->AllItems()) {
    if (!item->IsDefaultItem()) lowest = std::min(lowest, item->Entry->UnlockLevel);
  }
  if (lowest == INT32_MAX || LevelsComplete() >= lowest) return false;
  LockTexts(lowest, "UI_ArmoryLockedMessage", message, requirement);
  return true;
}

std::string ContractsButtonNotificationsProvider::ButtonTitle() const {
  return FreeText("UI_MainMenu_Contracts");
}

void ContractsButtonNotificationsProvider::OnInit() {
  const auto commands = context_->GetSharedObject<ISharedCommandsManager>();
  AddDisposable(commands->AddCommandHandler<GenerateContractsCommand>(
      this, [this] { HandleContractsChanged(); }));
  AddDisposable(commands->AddCommandHandler<UpdateContractCommand>(
      this, [this] { HandleContractsChanged(); }));
  AddDisposable(commands->AddCommandHandler<CompleteLevelCommand>(
      this, [this](const CompleteLevelCommand& command) {
        // Raised whatever the viewed flag says, unlike in the shop and the inventory, so listeners
        // also hear of a badge that is off.
        if (IsCampaign(command)) InvokeUpdate();
      }));
}

void ContractsButtonNotificationsProvider::HandleContractsChanged() {
  // Stored before the update is raised, because the listening service reads this flag through
  // `HasNotifications` in response.
  LocalData::SetValue<bool>(CONTRACTS_VIEWED_KEY, false);
  InvokeUpdate();
}

bool ContractsButtonNotificationsProvider::HasNotifications() {
  // A missing value reads as not viewed, so the badge shows until something stores true under the
  // key.
  return !LocalData::GetValueSafe<bool>(CONTRACTS_VIEWED_KEY, false);
}

bool ContractsButtonNotificationsProvider::IsLocked(std::string& message,
                                                    std::string& requirement) {
  message.clear();
  requirement.clear();
  // `CheckContractsUnlocked` would refuse this id too, but its level count would then give a
  // misleading text; here the message names no level and the requirement stays empty.
  if (AbTestId(*context_) == kShortTabsAbTest) {
    message = FreeText("UI_CityBuilderLockedMessageAbShort");
    return true;
  }
  int32_t levels = 0;
  if (CheckContractsUnlocked(*context_, levels)) return false;
  LockTexts(levels, "UI_ContractsLockedMessage", message, requirement);
  return true;
}

std::string CityBuilderButtonNotificationsProvider::ButtonTitle() const {
  return FreeText("UI_MainMenu_Home");
}

void CityBuilderButtonNotificationsProvider::OnInit() {
  const RowRef<ZavuduBuildingSettingsEntry> settings = BuildingSettings(*context_);
  // Without settings or a money model there is nothing to subscribe to. The provider still answers
  // queries but raises no update by itself.
  if (!settings) return;
  const auto manager = context_->GetSharedObject<ISharedModelManager>();
  moneyModel_ = MoneyUtils::TryGetMoney(*manager, settings->MoneyType.Id());
  if (!moneyModel_) return;
  AddDisposable(moneyModel_->ValueChangedEvent().Subscribe(this, [this] { InvokeUpdate(); }));
}

bool CityBuilderButtonNotificationsProvider::HasNotifications() {
  const Ref<CityIncomeController> income = context_->TryGetSharedObject<CityIncomeController>();
  // Income close to its cap is enough on its own, whatever the state of the city: 0.995 gives a
  // badge, 0.5 goes on to the checks below.
  if (income && income->GetProgressCurrentCap() > 0.99f) return true;
  // `model_` is filled by `IsLocked`, so a call before that, or one after a lock by the test id
  // alone, ends here.
  if (!model_ || !model_->currentCity) return false;
  const auto [price, invested] = SharedCityUtils::GetCityProgress(*context_, *model_->currentCity);
  const RowRef<ZavuduBuildingSettingsEntry> settings = BuildingSettings(*context_);
  // A city paid in full, such as 500 of 500, with no next one leaves nothing to spend on. If a
  // next city exists, or only 300 is invested, any money above 0 gives the badge.
  if ((invested >= price && !model_->hasNextCity) || !settings) return false;
  return MoneyUtils::GetValue(*context_->GetSharedObject<ISharedModelManager>(),
                              settings->MoneyType.Id()) > 0;
}

bool CityBuilderButtonNotificationsProvider::IsLocked(std::string& message,
                                                      std::string& requirement) {
  message.clear();
  requirement.clear();
  if (AbTestId(*context_) == kShortTabsAbTest) {
    message = FreeText("UI_CityBuilderLockedMessageAbShort");
    return true;
  }
  // Built anew on each query, so the badge check sees the city as of the latest one. The previous
  // model is destroyed, so pointers into it must not be kept across calls.
  model_ = std::make_unique<CityBuilderModel>();
  context_->GetSharedObject<CityBuilderLevelsProvider>()->CollectData(*model_);
  int32_t levels = 0;
  if (CityBuilderTabUiController::CheckUnlocked(*context_, levels)) return false;
  // `LockTexts` looks up the level before this count, so 0 would ask for index -1. The tab is then
  // locked with empty texts.
  if (levels >= 1) LockTexts(levels, "UI_CityBuilderLockedMessage", message, requirement);
  return true;
}

}  // namespace zavudu
