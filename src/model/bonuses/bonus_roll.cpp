/*
 * Rolls a bonus into items: it completes the arguments, lets `ElementRoller` draw, combines the
 * results and, when asked, writes them to the model.
 */
#include "model/bonuses/bonus_roll.h"

#include <stdexcept>

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/element_roller.h"
#include "model/bonuses/item_combining.h"

namespace zavudu {

ItemList BonusRoll::RollItems(BonusRollArgs& args, bool bonusGuaranteed) {
  args.context = context;
  if (!args.rootBonusId) args.rootBonusId = args.bonusId.Id();
  // A generator that the caller brings goes on from its current state; only a missing one starts
  // from the seed.
  if (!args.random) args.random.emplace(args.GetSeed());
  if (BonusDeveloperSettings::log) {
    Log::Info("Roll bonus {0} {1} {2} {3}", *args.rootBonusId, args.GetSeed(), *args.random,
              args.GetTimestamp());
  }

  const auto utils = GetSharedObject<BonusElementsUtils>();
  // The roll works on a copy, so that one that stops halfway leaves nothing behind.
  BonusRollArgs rolled = args;
  // Only a broken bonus is turned into an empty result with `failed` set; other exceptions reach
  // the caller.
  try {
    ElementRoller(*utils, rolled).Roll(bonusGuaranteed);
  } catch (const BrokenBonusError& error) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, error.what());
    args.failed = true;
    return {};
  }
  args = std::move(rolled);

  // Comes before `AddToModel`, so the model receives the combined items.
  Combine(args);
  if (args.addItemsToSharedModel) utils->AddToModel(args, args.resultItems);
  return args.resultItems;
}

ItemList BonusRoll::RollItems(const BonusEntry& bonusEntry) {
  return RollItems(BonusRollArgs{.bonusId = RowRef(bonusEntry)});
}

int32_t BonusRoll::GetTypeId(std::string_view name) const {
  const auto type = context->content->TryGet<BonusElementTypeEntry>(name);
  // An unknown name throws, so it cannot pass for type 0, which means rolling the bonus.
  if (!type) throw std::out_of_range(Format("There is no bonus element type '{0}'", name));
  return type->Id;
}

}  // namespace zavudu
