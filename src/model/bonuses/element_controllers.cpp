/*
 * Decides, for each kind of reward, how a rolled item starts out, what it merges with and how it
 * reaches the player's model. While rolling, OnCreate prepares a money item, TryGroup has a say in
 * merging and GetExtractMode tells the roller what to do with a sub-bonus. AddToModel comes last
 * and is the step that changes the player's data, through the model manager in the args, which
 * must be set by then.
 */
#include "model/bonuses/element_controllers.h"

#include <stdexcept>

#include "foundation/text/format.h"
#include "model/inventory/inventory_shared_helper.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/shop_models.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {
namespace {

ExtreactSubBonusesResult ResultFor(const BonusRollArgs& args, const BonusElementsEntry& element) {
  using Mode = ExtreactSubBonusesMode;
  using enum ExtreactSubBonusesResult;
  // A bag is opened whatever the mode, even under Skip or AllAsItem.
  if (element.Bag) return Extract;
  switch (args.extreactSubBonusesMode) {
    case Mode::Undefined: return args.extractAll && element.AsBonus ? ReturnCombinedItem : Extract;
    case Mode::MarkedAsItemExtractOthers: return element.AsBonus ? ReturnCombinedItem : Extract;
    case Mode::AllAsItem: return ReturnAsItem;
    case Mode::Skip: return Skip;
    default: return Extract;
  }
}

/// False, with a report, when the element names no row.
bool CheckRow(bool found, const ItemModel& item) {
  if (!found) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                Format("Bonus element {0} names no row: '{1}'", item.bonusItemEntry->Id,
                       item.bonusItemEntry->Object));
  }
  return found;
}

}  // namespace

const std::type_info* MoneyBonusElementModelController::ModelType() const {
  return &typeid(MoneySharedModel);
}

void MoneyBonusElementModelController::OnCreate(const BonusRollArgs* args, ItemModel& itemModel) {
  const auto money = GetMainEntry(itemModel);
  if (!money) return;
  // With args, the roller fills in the count later, once it knows whether the item is certain;
  // without them the default is taken here.
  if (args) {
    itemModel.combineMode =
        args->forceCombineMoneyGroups ? BonusCombineMode::SameType : BonusCombineMode::None;
  } else {
    itemModel.TryGetDefaultCount(false);
  }
  // The currency's rarity only replaces a plain 1: with a currency of rarity 3, an item at 1
  // becomes 3 and an item at 2 stays 2.
  if (itemModel.levelRarity.ResultRarity() == 1 && money->Rarity.Id() > 1) {
    itemModel.levelRarity.rarity = money->Rarity.Id();
  }
  if (args && args->rollOnlyMoneyType.value_or(money->Id) != money->Id) itemModel.SetCount(0);
}

bool MoneyBonusElementModelController::TryGroup(const ItemModel& group, const ItemModel& itemModel,
                                                BonusCombineMode& mode,
                                                const BonusRollArgs& args) const {
  const bool sameCurrency = GetMainEntry(group) == GetMainEntry(itemModel);
  // The mode is written even when the answer is false; AskForMode then drops it.
  mode = sameCurrency ? BonusCombineMode::SameEntry : BonusCombineMode::SameType;
  return sameCurrency || args.forceCombineMoneyGroups;
}

void MoneyBonusElementModelController::AddToModel(const BonusRollArgs& args,
                                                  const ItemModel& bonusItemModel) {
  const auto money = GetMainEntry(bonusItemModel);
  if (!CheckRow(money.Get(), bonusItemModel)) return;
  // Passes count() and not GetCount(), so a count of 0 is not replaced by the element's value.
  MoneySharedHelper::AddMoney(*args.modelManager, money->Id, bonusItemModel.count(), 0, 0, "Admon");
}

const std::type_info* ItemBonusElementModelController::ModelType() const {
  return &typeid(ZavuduInventoryItemSharedModel);
}

void ItemBonusElementModelController::AddToModel(const BonusRollArgs& args,
                                                 const ItemModel& bonusItemModel) {
  const auto item = GetMainEntry(bonusItemModel);
  if (CheckRow(item.Get(), bonusItemModel))
    InventorySharedHelper::AddItem(*args.modelManager, *item);
}

void NoAdsBonusElementModelController::AddToModel(const BonusRollArgs& args, const ItemModel&) {
  args.modelManager->GetNode<AdsSharedModel>()->SetNoAdsFlag(true);
}

ExtractMode BonusAsBonusElementController::GetExtractMode(const BonusRollArgs& args,
                                                          const ItemModel& itemModel) const {
  const BonusElementsEntry& element = *itemModel.bonusItemEntry;
  const auto subBonus = element.GetLink<BonusEntry>().Entry();
  // A link without a row is skipped, so the roll goes on, whereas a missing top bonus stops it.
  // The row is answered along with the mode because the roller needs it to step into the
  // sub-bonus.
  return {subBonus ? ResultFor(args, element) : ExtreactSubBonusesResult::Skip, subBonus};
}

void DefaultBonusElementController::AddToModel(const BonusRollArgs& args,
                                               const ItemModel& bonusItemModel) {
  if (args.silent) return;
  // The bonus may be empty here, since Grant with a ready list passes args that name none.
  throw std::logic_error(Format("unable to get bonus type from bonus {0} element {1}",
                                args.bonus() ? args.bonus()->ToString() : "",
                                *bonusItemModel.bonusItemEntry));
}

}  // namespace zavudu
