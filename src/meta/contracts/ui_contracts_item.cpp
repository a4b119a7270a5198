/*
 * Drives one contract card. Set copies the contract and shows one of three groups, locked,
 * complete or in play, after filling in its texts and pictures. Taps go out through takeAction
 * with the card's own copy. A rewarded refresh adds a command, updates the provider's cache and
 * runs Set again with the slot's new contract. The countdown and the refresh statistics share the
 * end time from NextUpdateTime.
 */
#include "meta/contracts/ui_contracts_item.h"

#include "assets/sprites/icons_manager.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "core/time/time_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "foundation/time/date_time.h"
#include "foundation/time/duration_text.h"
#include "foundation/time/time_utils.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/free_text.h"
#include "meta/contracts/ui_contract_update_ads_button.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "meta/items/item_stat_widgets.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/contract_commands.h"
#include "model/money/money_batch.h"
#include "model/schema/contract_models.h"
#include "services/statistics/senders/zavudu_statistics.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/ids/ui_ids.h"
#include "tables/levels/contract_tables.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

namespace {

using namespace TimeUtils;

/// Item slots that choose the card's picture of the required item.
constexpr int32_t kWeaponSlot = 2;
constexpr int32_t kSkinSlot = 3;

void SetLabel(const Ref<UILabeledButton>& button, std::string_view key) {
  if (button && button->Label) button->Label->SetText(FreeText(key));
}

// The card's optional labels go through here, so a null one is skipped.
void SetText(const Ref<engine::Text>& text, std::string_view key) {
  if (text) text->SetText(FreeText(key));
}

/// The next local midnight, as a Unix time.
int32_t NextLocalMidnight(int32_t now) {
  // The time is made local first so that Date() cuts at the local day: 15:30 goes back to 00:00,
  // and one day is added. Exactly at midnight the result is a full day ahead, not the present
  // moment.
  const DateTime local = UnixTimeStampToDateTime(now, true);
  return DateTimeToUnixTimestamp(local.Date() + TimeSpanFromSeconds(SECONDS_IN_ONE_DAY));
}

}  // namespace

UIContractsItemController::UIContractsItemController(UIContractsItemHierarchy& hierarchy,
                                                     Context& context)
    : hierarchy_(&hierarchy),
      context_(&context),
      rarityWidget_(std::make_unique<UIRarityWidget>(*hierarchy.rarityWidget, context)) {
  const Ref<ActionsBusController> bus = context.GetSharedObject<ActionsBusController>();
  // The three buttons share one handler, because TakeContract tells the cases apart by the
  // contract's state and not by the button tapped.
  for (const auto& button : {hierarchy.takeButton, hierarchy.continueButton, hierarchy.findButton})
    if (button && button->Button)
      AddDisposable(bus->Register(UiElement::CommonButton, *button->Button,
                                  {this, &UIContractsItemController::HandleTake}));
  updateAdsButton_ = std::make_unique<UIContractUpdateAdsButton>(
      *hierarchy.updateForAdsButton, context, Action(this, &UIContractsItemController::Refresh));
  AddDisposable(*updateAdsButton_);
  SetLabel(hierarchy.takeButton, "UI_ContractsTakeButton");
  SetLabel(hierarchy.findButton, "UI_ContractItem_FindLabel");
  SetLabel(hierarchy.continueButton, "UI_ContinueLevelButton");
  SetText(hierarchy.rewardLabel, "UI_Reward");
  SetText(hierarchy.newContractLabel, "UI_Contracts_NewContractTitle");
  SetText(hierarchy.requiredLabel, "UI_ContractItem_NeededLabel");
  SetText(hierarchy.levelRequirementTitle, "UI_ContractItem_RequiredStageTitle");
  SetLabel(hierarchy.updateForAdsButton.As<UILabeledButton>(), "UI_Contract_UpdateButton");
}

// Defaulted here because the header only forward-declares the types behind the two unique_ptr
// members.
UIContractsItemController::~UIContractsItemController() = default;

void UIContractsItemController::HandleTake() { SafeInvoke(takeAction, Data); }

// Data is assigned first because the helpers read it and not the parameter. The order of the tests
// matters too: a contract still held back by campaign progress shows as locked even if it is
// complete.
void UIContractsItemController::Set(const ContractData& contract) {
  Data = contract;
  if (Data.isLevelRequired) return SetLocked();
  if (Data.IsComplete()) return SetComplete();
  SetInPlay();
}

void UIContractsItemController::SetLocked() {
  SetGrey(true);
  const auto campaign = context_->GetSharedObject<CampaignLevelsProvider>();
  // The lookup takes one less than the required number: a RequiredLevel() of 5 asks for absolute
  // level 4.
  const LevelArgs level = campaign->GetAbsoluteLevelArgs(Data.RequiredLevel() - 1);
  hierarchy_->levelRequirement->SetText(FreeText("UI_LevelStage") + " " +
                                        campaign->GetNumberTitle(level, "-"));
  ShowOnly(hierarchy_->lockContent);
}

void UIContractsItemController::SetComplete() {
  SetGrey(true);
  SetUpRefresh();
  // The time is written at once, so that a reused card does not show an old countdown until the
  // next update.
  UpdateCountdown();
  ShowOnly(hierarchy_->completeContent);
}

void UIContractsItemController::SetInPlay() {
  SetGrey(false);
  if (hierarchy_->mobIcon) {
    // A contract without a boss entry gives an empty row here, which hides the icon.
    const RowRef<MobTypesEntry> type =
        Data.lastBossEntry ? Data.lastBossEntry->MobType.Entry() : RowRef<MobTypesEntry>();
    hierarchy_->mobIcon->Object().SetActive(bool(type));
    // A mob type without an icon keeps the template's picture.
    if (type && type->Icon.Id() != 0)
      context_->GetSharedObject<IconsManager>()->AssignIcon(type->Icon, *hierarchy_->mobIcon);
  }
  ShowRequiredItem();
  if (hierarchy_->contractTitle) {
    const auto contracts = context_->TryGetSharedObject<ContractLevelsProvider>();
    hierarchy_->contractTitle->SetText(contracts ? contracts->ContractName(Data.slotIndex()) : "");
  }
  const int32_t done = Data.LevelIndex();
  // With two of five levels done the status reads "2/5"; before the first one is done it is just
  // "5".
  const std::string status =
      done > 0 ? Format("{0}/{1}", done, Data.LevelsCount()) : std::to_string(Data.LevelsCount());
  hierarchy_->stagesProgress->SetText(
      ReplaceAll(FreeText("UI_ContractItem_StagesProgress"), "%status%", status));
  // At most one of the three buttons shows. A missing item leaves only the find button, whatever
  // the progress; otherwise the levels done decide between take and continue.
  const bool needItem = Data.NeedItem();
  hierarchy_->takeButton->SetActive(!needItem && done == 0);
  hierarchy_->continueButton->SetActive(!needItem && done > 0);
  hierarchy_->findButton->SetActive(needItem);
  if (Data.contractType) {
    if (const RowRef<RarityEntry> rarity = Data.contractType->Rarity.Entry())
      rarityWidget_->SetRarity(*rarity);
  }
  ShowRewards();
  ShowOnly(hierarchy_->content);
}

void UIContractsItemController::ShowRewards() {
  const MoneyBatch reward(Data.contractType ? Data.contractType->Reward.Entry()
                                            : RowRef<MoneyBatchEntry>());
  // The second reward is switched both on and off, because a reused card may have shown a contract
  // with a different number of rewards.
  hierarchy_->reward2Value->Object().SetActive(reward.Count() >= 2);
  if (hierarchy_->reward2Icon) hierarchy_->reward2Icon->Object().SetActive(reward.Count() >= 2);
  int index = 0;
  for (const auto& [type, value] : reward.Values) {
    // The card has room for two rewards; further entries of the batch are not shown.
    if (index >= 2) break;
    const Ref<engine::Text>& label =
        index == 0 ? hierarchy_->reward1Value : hierarchy_->reward2Value;
    const Ref<engine::UiImage>& icon =
        index == 0 ? hierarchy_->reward1Icon : hierarchy_->reward2Icon;
    label->SetText(std::to_string(value.Value));
    const RowRef<MoneyEntry>& currency = value.Entry();
    if (icon && currency && currency->Icon.Id() != 0)
      context_->GetSharedObject<IconsManager>()->AssignIcon(currency->Icon, *icon);
    ++index;
  }
}

void UIContractsItemController::ShowRequiredItem() {
  const InventoryItemModel* item = Data.requiredItem;
  // Both markers and all three pictures are hidden first, since a reused card may still show
  // another contract's item. This also has to happen before the early return below.
  hierarchy_->itemMarkerTrue->SetActive(false);
  hierarchy_->itemMarkerFalse->SetActive(false);
  for (const auto& art : {hierarchy_->weaponArt, hierarchy_->skinArt, hierarchy_->maskArt})
    art->Object().SetActive(false);
  // The label's group frames the item; a contract without one shows none of it.
  engine::SceneObject* group =
      hierarchy_->requiredLabel ? hierarchy_->requiredLabel->Object().Parent() : nullptr;
  if (group) group->SetActive(item && item->ItemEntry);
  if (!item || !item->ItemEntry) return;
  hierarchy_->itemMarkerFalse->SetActive(!item->Bought());
  hierarchy_->itemMarkerTrue->SetActive(item->Bought());
  const int32_t slot = item->ItemEntry->Slot.Id();
  // Slot 2 picks the weapon picture and slot 3 the skin picture; any other slot falls to the mask
  // picture.
  const Ref<engine::RawImage> art = slot == kWeaponSlot ? hierarchy_->weaponArt
                                    : slot == kSkinSlot ? hierarchy_->skinArt
                                                        : hierarchy_->maskArt;
  // The picture stays hidden until the callback switches it on. The callback keeps its own
  // reference and tests it, as the picture may be gone by then.
  context_->GetSharedObject<InventorySnapshotManager>()->ApplySnapshot(
      item->ItemEntry, *art,
      {this,
       [art] {
         if (art) art->Object().SetActive(true);
       }},
      false, true);
}

// Cards are reused, so SetInPlay must pass false, or a card that was once locked or complete would
// keep the grey material.
void UIContractsItemController::SetGrey(bool grey) {
  for (const Ref<engine::Graphic>& graphic : hierarchy_->grayscaleElements)
    graphic->SetMaterial(grey ? hierarchy_->grayScaleMaterial : nullptr);
}

// The argument has to be one of the three groups listed here; any other reference would hide them
// all.
void UIContractsItemController::ShowOnly(const Ref<engine::SceneObject>& group) {
  for (const auto& each :
       {hierarchy_->content, hierarchy_->lockContent, hierarchy_->completeContent})
    each->SetActive(each == group);
}

void UIContractsItemController::SetUpRefresh() {
  const RowRef<ContractSlotsEntry>& slot = Data.slotEntry;
  // A refresh is possible only while the slot's used updates are below its limit: with a limit of
  // 2, counts of 0 and 1 pass and 2 does not. A missing slot row or slot model rules it out.
  const bool can = Data.IsComplete() && slot && slot->UpdatesCount > 0 && Data.slotModel &&
                   Data.slotModel->UpdatesCount() < slot->UpdatesCount;
  const RowRef<MoneyBatchEntry> price = can ? slot->UpdatePrice.Entry() : RowRef<MoneyBatchEntry>();
  // Only a price marked ForAds shows the button; with any other price, or none, it is hidden.
  const bool shown = price && price->ForAds;
  updateAdsButton_->SetActive(shown);
  if (shown) updateAdsButton_->Update();
}

// A contract completed at 18:00 with an update time of four hours is replaced at 22:00; with eight
// hours it would be 02:00, so midnight wins. Midnight is counted from the current time, not from
// completion. Without a slot model the completion time is taken to be now, and without a contract
// type the update time is zero.
int32_t UIContractsItemController::NextUpdateTime() const {
  const int32_t now = context_->GetSharedObject<ITimeManager>()->CurrentTimestamp();
  const int32_t complete = Data.slotModel ? Data.slotModel->CompleteTimestamp() : now;
  const int32_t update = complete + (Data.contractType ? Data.contractType->UpdateTime : 0);
  return std::min(update, NextLocalMidnight(now));
}

void UIContractsItemController::UpdateCountdown() {
  // The controller calls this for each of its cards on every update, so those without a countdown
  // leave at once.
  if (!Data.IsComplete()) return;
  const int32_t now = context_->GetSharedObject<ITimeManager>()->CurrentTimestamp();
  hierarchy_->newContractTimer->SetText(TimeUtils::GetTimeLeft(now, NextUpdateTime(), true));
}

void UIContractsItemController::Refresh() {
  const int32_t now = context_->GetSharedObject<ITimeManager>()->CurrentTimestamp();
  // The statistics are sent before Set replaces Data, since the minutes left are those of the
  // finished contract. Slots are reported from one: slot 0 goes out as "1".
  context_->GetSharedObject<ZavuduStatistics>()->SendContRefresh(
      ContRefreshStatisticsArgs{.timer = TimeUtils::GetMinutesLeft(now, NextUpdateTime()),
                                .contractId = std::to_string(Data.slotIndex() + 1)});
  const int32_t slot = Data.slotIndex();
  UpdateContractCommand update;
  update.timestamp = now;
  update.manual = true;
  update.slotsIndexes = {slot};
  // The command is added before the cache is updated, so that the contract looked up below is the
  // slot's new one.
  context_->GetSharedObject<ISharedCommandsManager>()->Add(std::move(update));
  const Ref<ContractLevelsProvider> provider = context_->GetSharedObject<ContractLevelsProvider>();
  provider->UpdateCache();
  // The flag lives in the provider's cache, so that the list finds it again when it reopens.
  ContractData* fresh = provider->FindContract(slot);
  // If the slot has no contract after the update, the card keeps what it was showing.
  if (!fresh) return;
  // TakeContract reads this flag: a refreshed contract is started anew even when its slot and
  // level index match the level in play.
  fresh->updated = true;
  Set(*fresh);
  Slide();
}

// Puts the anchor at x = 1100 at once, keeping its y and z, and returns the tween that brings it
// to 0 in 0.5 s. The caller may place the tween in a sequence, as the list does, or leave it
// alone, as Refresh does.
engine::Tween& UIContractsItemController::Slide() {
  engine::SceneObject& anchor = *hierarchy_->animatedAnchor;
  const engine::Vec3 at = anchor.LocalPosition();
  anchor.SetLocalPosition({1100, at.y, at.z});
  return engine::tween::LocalMove(anchor, engine::tween::Axis::X, 0, 0.5f)
      .SetEase(engine::Ease::OutSine);
}

void UIContractsItemController::OnDispose() {
  // Destroys the card's whole scene object, not just its view; a null reference is skipped.
  if (hierarchy_) hierarchy_->Object().Destroy();
}

}  // namespace zavudu
