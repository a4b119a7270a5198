/*
 * Buys and equips inventory items and hands out the default ones. The two command controllers do
 * their lookups in `Validate` and keep the results in fields, so `Execute` depends on a `Validate`
 * that succeeded on the same controller. Goods are described by a bonus, which is first rolled
 * into a list and then granted; the default items take the same two steps and are equipped
 * afterwards.
 */
#include "model/inventory/inventory_commands.h"

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_shared_helper.h"
#include "model/bonuses/element_controllers.h"
#include "model/inventory/inventory_shared_helper.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "tables/economy/inventory_tables.h"

namespace zavudu {
namespace {

/// Empty unless the first result is an inventory item that has a row.
RowRef<IItemEntry> FirstItemOf(const ItemList& items) {
  if (items.empty()) return {};
  const ItemModel& first = *items.front();
  const auto* controller =
      dynamic_cast<ItemBonusElementModelController*>(&first.Utils().Get(first));
  return controller ? controller->GetMainEntry(first) : nullptr;
}

void GrantDefaultItem(Context& context, ISharedModelManager& manager,
                      const InventoryItemEntry& row) {
  const auto items = BonusSharedHelper::TryRoll(context, row.Bonus);
  if (!items) return;
  const auto item = FirstItemOf(*items);
  // Checked ahead of the grant, so a default row whose bonus starts with something else is
  // reported and gives nothing at all.
  if (!item) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                Format("Default inventory item {0} gives no item", row.Id));
    return;
  }
  BonusSharedHelper::Grant(context, manager, *items);
  // Equipment refers to the owned node, so the grant has to come first. The tab is taken from the
  // inventory row.
  const auto owned = manager.GetNode<ZavuduInventoryItemSharedModel>(item->Id);
  InventorySharedHelper::EquipItem(manager, *owned, row.InventoryTab);
}

}  // namespace

bool PurchaseInventoryItemCommandController::Validate(ExceptionArgs& exception) {
  const auto refuse = [&](std::string title) {
    return Refuse(exception, std::move(title), ExcMap::CONTENT_MISSING_DATA);
  };
  const int32_t id = command.InventoryItemId;
  const auto row = GetContent().Get<InventoryItemEntry>(id);
  if (!row) return refuse(Format("Inventory item {0} not found", id));

  // For an ad `price_` keeps its default value, and both the check below and the payment in
  // `Execute` run on that empty batch.
  if (!command.forAds) price_ = MoneyBatch(row->Price.Entry());
  if (!MoneyUtils::IsEnoughMoney(Manager(), price_)) {
    return refuse(Format("Not enough money to buy item {0}: {1}", id,
                         MoneyUtils::GetMoneyRequired(Manager(), price_)));
  }
  // Rolling here lets a failed roll refuse the purchase before any money is spent, and `Execute`
  // then grants exactly this result.
  const auto items = BonusSharedHelper::TryRoll(GetContext(), row->Bonus);
  if (!items) return refuse(Format("Unable to roll the bonus of inventory item {0}", id));
  items_ = *items;
  return true;
}

void PurchaseInventoryItemCommandController::Execute() {
  BonusSharedHelper::Grant(GetContext(), Manager(), items_);
  MoneySharedHelper::SpendMoney(Manager(), price_);
}

bool EquipInventoryItemCommandController::Validate(ExceptionArgs& exception) {
  // Kept for `Execute`, which dereferences it.
  itemModel_ = Manager().GetNode<ZavuduInventoryItemSharedModel>(command.itemId);
  return itemModel_ ||
         Refuse(exception, "Failed to equip item " + command.itemId + " - not bought.");
}

void EquipInventoryItemCommandController::Execute() {
  InventorySharedHelper::EquipItem(Manager(), *itemModel_, command.itemType);
}

bool InitializeInventoryCommandController::CheckInitialized(const ISharedModelManager& manager) {
  // Either an owned item or a filled tab is enough to count as initialized.
  return !manager.GetNodes<ZavuduInventoryItemSharedModel>().empty() ||
         !manager.GetNodes<ZavuduEquipmentSharedModel>().empty();
}

void InitializeInventoryCommandController::Create(Context& context,
                                                  ISharedModelManager& modelManager) {
  // Without this, a second call would grant the defaults again and put them back over what the
  // player has equipped.
  if (CheckInitialized(modelManager)) return;
  for (const auto row : context.content->GetMap<InventoryItemEntry>()) {
    // If two default rows share a tab, the later one stays equipped, because equipping replaces
    // what the tab held.
    if (row->DefaultItem) GrantDefaultItem(context, modelManager, *row);
  }
}

}  // namespace zavudu
