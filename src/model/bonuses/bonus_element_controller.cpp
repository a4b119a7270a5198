/*
 * Makes items of one element type, either from a table element or from an entry of the player
 * model; both ways end in `InitItem`, which completes the item.
 */
#include "model/bonuses/bonus_element_controller.h"

#include "model/bonuses/bonus_elements_utils.h"

namespace zavudu {

std::shared_ptr<ItemModel> BonusElementController::CreateItem(const BonusRollArgs& args,
                                                              const BonusElementsEntry& entry) {
  auto item = std::make_shared<ItemModel>(args.context, entry);
  // Set before `InitItem`, so that `OnCreate` and the component assigners already see the rolled
  // level and rarity.
  if (args.levelRarity) item->levelRarity = *args.levelRarity;
  InitItem(&args, *item);
  return item;
}

std::shared_ptr<ItemModel> BonusElementController::CreateFromModel(
    std::shared_ptr<const AbstractSharedModel> node) {
  auto item = InnerCreateFromModel(*node);
  if (!item) return nullptr;
  // Moves the pointer only after `*node` has been read above.
  item->SharedModelNode = std::move(node);
  item->received = true;
  InitItem(nullptr, *item);
  return item;
}

bool BonusElementController::TryGroup(const ItemModel&, const ItemModel&, BonusCombineMode&,
                                      const BonusRollArgs&) const {
  return GroupByDefault();
}

void BonusElementController::InitItem(const BonusRollArgs* args, ItemModel& itemModel) {
  // The type's own hook runs first, so assigners meet an item that it has already set up.
  OnCreate(args, itemModel);
  itemModel.Utils().AssignComponents(itemModel, *this);
  itemModel.Sync();
}

}  // namespace zavudu
