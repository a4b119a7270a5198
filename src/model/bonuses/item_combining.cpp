/*
 * Merges like results by adding their counts into one of them. Cheap checks on type, rarity and
 * lock come first, then the args or the type must want merging, and only then are the controller
 * and the group's components asked.
 */
#include "model/bonuses/item_combining.h"

#include <algorithm>

#include "foundation/numbers/saturating.h"
#include "model/bonuses/bonus_elements_utils.h"

namespace zavudu {
namespace {

bool AreAlike(const ItemModel& a, const ItemModel& b, bool skipLocked) {
  // The identity test matters to Combine, whose inner loop also meets the group itself.
  if (&a == &b || a.typeId() != b.typeId()) return false;
  if (a.levelRarity.ResultRarity() != b.levelRarity.ResultRarity()) return false;
  return skipLocked ? !a.locked && !b.locked : a.locked == b.locked;
}

/// Nothing when the controller or a component of the group refuses.
std::optional<BonusCombineMode> AskForMode(const BonusRollArgs& args, const ItemModel& group,
                                           const ItemModel& item) {
  BonusCombineMode mode = BonusCombineMode::SameEntry;
  if (!group.Utils().Get(group).TryGroup(group, item, mode, args)) return std::nullopt;
  for (auto* component : group.TryGetComponentsByInterface<IGroupableItemComponent>()) {
    if (!component->TryGroup(item, mode)) return std::nullopt;
  }
  return mode;
}

}  // namespace

bool TryCombine(const BonusRollArgs& args, ItemModel& group, ItemModel& itemModel,
                bool skipLocked) {
  if (!AreAlike(group, itemModel, skipLocked)) return false;
  if (!args.forceCombineResults && !(args.received && group.TryCombineOnReceive())) return false;
  const auto mode = AskForMode(args, group, itemModel);
  if (!mode) return false;

  // The wider mode wins, so a group once merged by type stays so when its own entry follows.
  group.combineMode = std::max(group.combineMode, *mode);
  group.countRange = {SaturatingAdd(group.countRange.min, itemModel.countRange.min),
                      SaturatingAdd(group.GetCount(), itemModel.count())};
  if (group.guaranteed != itemModel.guaranteed) {
    // The group's minimum already includes the item's; adding it again is harmless, as only being
    // above 0 counts.
    group.guaranteed = itemModel.guaranteed =
        SaturatingAdd(itemModel.countRange.min, group.countRange.min) > 0;
  }
  return true;
}

void Combine(BonusRollArgs& args) {
  ItemList& results = args.resultItems;
  for (auto i = std::ssize(results) - 1; i >= 0; --i) {
    // Erasing may have shortened the list: of three alike, the pass at 2 removes 1 and 0, and
    // index 1 no longer exists.
    if (i >= std::ssize(results)) continue;
    ItemModel& group = *results[i];
    for (auto j = std::ssize(results) - 1; j >= 0; --j) {
      if (TryCombine(args, group, *results[j], false)) results.erase(results.begin() + j);
    }
  }
}

}  // namespace zavudu
