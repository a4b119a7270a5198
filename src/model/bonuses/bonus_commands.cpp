/*
 * Gives bonuses and single items to the player model. `AddBonus` only submits a command; the roll
 * happens later or elsewhere in that command's `Execute`, which hands the command's fields and its
 * model manager to `BonusSharedHelper`. `AddSingleItem` takes no such detour: it builds the item
 * and writes it to the given manager before it returns.
 */
#include "model/bonuses/bonus_commands.h"

#include "content/rows/table_schema.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_shared_helper.h"
#include "model/commands/shared_commands_manager.h"

namespace zavudu {

void AddBonusController::Execute() {
  // The seed travels in the command, so executing the same command again starts from the same
  // seed.
  BonusSharedHelper::AddBonus({.bonusId = command.BonusId,
                               .amount = command.Amount,
                               .modelManager = &Manager(),
                               .randomSeed = command.Seed,
                               .rewardOriginType = command.Type,
                               .addItemsToSharedModel = true,
                               .context = GetContext()});
}

bool AddBonusItemCommandController::Validate(ExceptionArgs& exception) {
  // `Execute` puts the item into a list without testing it again, so a null has to be refused
  // here.
  return command.item || Refuse(exception, "There is no item to add");
}

void AddBonusItemCommandController::Execute() {
  BonusSharedHelper::Grant(GetContext(), Manager(), ItemList{command.item});
}

void BonusPlayerModelUtils::AddBonus(int32_t bonusId, int32_t amount, int32_t seed, int32_t type) {
  GetSharedObject<ISharedCommandsManager>()->Add(
      AddBonusCommand{.Amount = amount, .BonusId = bonusId, .Seed = seed, .Type = type});
}

std::shared_ptr<ItemModel> BonusPlayerModelUtils::AddSingleItem(int32_t id,
                                                                std::optional<int32_t> randomSeed,
                                                                int32_t type, int32_t level,
                                                                int32_t amount, int32_t rarity,
                                                                ISharedModelManager& manager) {
  const BonusRollArgs args{.bonusId = id,
                           .levelRarity = LevelRarity(level, rarity),
                           .modelManager = &manager,
                           .randomSeed = randomSeed,
                           .addItemsToSharedModel = true,
                           .context = context};
  // No table row describes this item, so an element row is built in memory, and the item is then
  // created and added through its type's controller. `Object` is text: id 42 is stored as "42".
  const auto element =
      std::static_pointer_cast<BonusElementsEntry>(BonusElementsEntry::Schema().CreateRow());
  element->Type = type;
  element->Object = std::to_string(id);
  element->Value = amount;
  element->Rarity = rarity;

  const auto item = ItemModel::Create(args, *element);
  item->TryGetDefaultCount(false);
  item->Utils().Get(*item).AddToModel(args, *item);
  return item;
}

}  // namespace zavudu
