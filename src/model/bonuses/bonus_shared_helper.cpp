/*
 * Builds the args of a roll for commands, and either hands the items back or has them added to the
 * player's model. Rolling and giving can be two steps, TryRoll and later Grant with its list, or
 * one, in which the roll itself gives what drops.
 */
#include "model/bonuses/bonus_shared_helper.h"

#include <algorithm>

#include "foundation/collections/list_utils.h"
#include "model/bonuses/bonus_commands.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/bonus_roll.h"

namespace zavudu::BonusSharedHelper {

std::optional<ItemList> TryRoll(Context& context, ContentLink<BonusEntry> bonus) {
  BonusRollArgs args{.bonusId = bonus};
  ItemList items = context.GetSharedObject<BonusRoll>()->RollItems(args);
  // An empty list may also come from a roll that simply dropped nothing, so only the flag in the
  // args tells a failure.
  if (args.failed) return std::nullopt;
  return items;
}

void Grant(Context& context, ISharedModelManager& manager, const ItemList& items) {
  // No roll runs here to fill in the context, so it is set by hand.
  const BonusRollArgs args{
      .modelManager = &manager, .addItemsToSharedModel = true, .context = context};
  context.GetSharedObject<BonusElementsUtils>()->AddToModel(args, items);
}

ItemList Grant(Context& context, ISharedModelManager& manager, ContentLink<BonusEntry> bonus) {
  return context.GetSharedObject<BonusRoll>()->RollItems(
      BonusRollArgs{.bonusId = bonus, .modelManager = &manager, .addItemsToSharedModel = true});
}

ItemList AddBonus(const BonusRollArgs& args) {
  const auto roll = args.context->GetSharedObject<BonusRoll>();
  const int32_t bonusType = roll->GetTypeId(BonusElementType::Bonus);
  const int32_t type = args.rewardOriginType;

  ItemList items;
  for (int32_t i = 0; i < std::max(args.amount, 1); ++i) {
    if (type != 0 && type != bonusType) {
      items.push_back(args.context->GetSharedObject<BonusPlayerModelUtils>()->AddSingleItem(
          args.bonusId.Id(), args.randomSeed, type, 1, 1, 1, *args.modelManager));
      continue;
    }
    // Fresh args for each round: reused ones would answer the earlier results again, and they
    // would be added twice.
    const ItemList rolled =
        roll->RollItems(BonusRollArgs{.bonusId = args.bonusId,
                                      .modelManager = args.modelManager,
                                      .randomSeed = args.randomSeed,
                                      .addItemsToSharedModel = args.addItemsToSharedModel});
    AddRange(items, rolled);
  }
  return items;
}

}  // namespace zavudu::BonusSharedHelper
