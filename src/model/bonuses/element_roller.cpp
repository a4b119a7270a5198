/*
 * Draws the items of a bonus and appends them to the results in the shared args. Roll first
 * settles the elements with a probability, in list order, and then picks among the weighted ones;
 * an element whose sub-bonus is rolled leads back into Roll before the next element is looked at.
 * On the way down, the args are switched to the sub-bonus and put back afterwards, so they
 * describe the bonus being rolled at that moment. A preview takes the same path, but lists ranges
 * instead of drawing.
 */
#include "model/bonuses/element_roller.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "foundation/numbers/saturating.h"
#include "foundation/numbers/weight_random_utility.h"
#include "foundation/text/format.h"
#include "model/bonuses/bonus_elements_utils.h"
#include "model/bonuses/item_combining.h"

namespace zavudu {
namespace {

constexpr int32_t kCertain = 100;

/// The sum of the first `count` values in that order.
int32_t SumOfFirst(std::vector<int32_t> values, int32_t count, auto order) {
  std::ranges::sort(values, order);
  // The clamp covers a count larger than the list, which then sums all of it.
  values.resize(std::clamp<int64_t>(count, 0, std::ssize(values)));
  return std::accumulate(values.begin(), values.end(), 0, SaturatingAdd);
}

/// The least and the most that the picks of a bonus can give, among items with these counts.
IntRange RangeOfPicks(const std::vector<IntRange>& counts, const BonusEntry& bonus,
                      bool guaranteed) {
  std::vector<int32_t> minimums;
  std::vector<int32_t> maximums;
  for (const IntRange count : counts) {
    minimums.push_back(count.min);
    maximums.push_back(count.max);
  }
  // With counts of at most 5, 10 and 20 and a DropSizeMax of 2, the most is 20 + 10 = 30. The
  // least is 0 unless the picks are guaranteed.
  const int32_t fewest = guaranteed ? bonus.DropSizeMin : 0;
  return {SumOfFirst(minimums, fewest, std::less()),
          SumOfFirst(maximums, std::max(fewest, bonus.DropSizeMax), std::greater())};
}

}  // namespace

void ElementRoller::Roll(bool bonusGuaranteed) {
  const int32_t id = args_.bonusId.Id();
  if (!args_.bonus()) throw BrokenBonusError(Format("Bonus {0} not found", id));
  // The chain holds just the bonuses that are open now, so the same sub-bonus may appear twice
  // side by side, but not inside itself, which would recurse without end.
  if (std::ranges::count(chain_, id) != 0)
    throw BrokenBonusError(Format("Bonus {0} contains itself", id));

  chain_.push_back(id);
  // Sub-bonuses come through here too, so the multiplier counts at each depth: with 2, an element
  // of value 3 has its sub-bonus gone through 2 * 3 * 2 = 12 times.
  for (int32_t i = 0; i < args_.multiplier; ++i) {
    Elements weighted = TryRollProbItems(bonusGuaranteed);
    if (weighted.empty()) continue;
    if (args_.extractAll) {
      PreviewWeightItems(weighted, bonusGuaranteed);
    } else {
      TryRollWeightItems(std::move(weighted));
    }
  }
  chain_.pop_back();
}

const ElementRoller::Elements& ElementRoller::GetItemsList() const {
  // A chain of one means the top bonus; deeper down the sub-bonus's own elements are used.
  if (args_.overridenItems && chain_.size() == 1) return *args_.overridenItems;
  return args_.bonus()->Elements.Items();
}

bool ElementRoller::TryValidate(const BonusElementsEntry& entry) const {
  if (args_.excludeTypes.contains(entry.Type.Id())) return false;
  if (args_.rollOnlyMoneyType && !(entry.Type && entry.Type->TechTitle == BonusElementType::Money))
    return false;
  return !args_.visabilityGetter || args_.visabilityGetter(args_, entry.Id);
}

ElementRoller::Elements ElementRoller::TryRollProbItems(bool bonusGuaranteed) {
  const Elements& elements = GetItemsList();
  Elements weighted;
  for (size_t i = 0; i < elements.size(); ++i) {
    const BonusElementsEntry& entry = *elements[i];
    if (args_.excludeItems(entry) || !TryValidate(entry)) continue;
    // The index is that of the full list, so elements filtered out above do not shift which ones
    // count as even.
    if (args_.rollOnlyEvenIndexItems && i % 2 == 1) continue;
    if (entry.WeightValue() != 0) {
      weighted.emplace_back(entry);
      continue;
    }
    const int32_t probability = entry.ProbabilitySafe();
    if (probability < 0) continue;
    // Comes before the draw and uses none, so changing this test shifts every later draw of the
    // same seed. In a preview it also separates the certain elements from those listed with a
    // minimum of 0.
    if (bonusGuaranteed && probability >= kCertain) {
      AddItem(entry, true);
    } else if (args_.extractAll) {
      AddItem(entry, false);
    } else if (args_.random->Range(0, kCertain) < probability) {
      AddItem(entry, true);
    }
  }
  return weighted;
}

// Takes its own copy of the list, because a picked element is erased and cannot be picked twice in
// one go.
void ElementRoller::TryRollWeightItems(Elements weighted) {
  const BonusEntry& bonus = *args_.bonus();
  // The upper bound is one past DropSizeMax so that the maximum itself can come up; saturating
  // keeps the largest value from overflowing.
  const int32_t picks = args_.random->Range(bonus.DropSizeMin, SaturatingAdd(bonus.DropSizeMax, 1));
  for (int32_t i = 0; i < picks; ++i) {
    const int32_t index = WeightRandomUtility::GetRandomIndex(weighted, args_.random->Scale());
    // Goes on rather than stopping: each remaining pick still takes its number from the generator,
    // and leaving early would change whatever is rolled afterwards.
    if (index == -1) continue;
    AddItem(*weighted[index], true);
    weighted.erase(weighted.begin() + index);
  }
}

void ElementRoller::PreviewWeightItems(const Elements& weighted, bool bonusGuaranteed) {
  const BonusEntry& bonus = *args_.bonus();
  // With no more elements than the smallest number of picks, each one is sure to be picked: 2
  // elements and a DropSizeMin of 2.
  const bool itemGuaranteed = bonusGuaranteed && std::ssize(weighted) <= bonus.DropSizeMin;
  ItemList& results = args_.resultItems;
  const auto first = std::ssize(results);

  std::vector<IntRange> counts;
  std::shared_ptr<ItemModel> group;
  bool allCombined = true;
  for (const auto& entry : weighted) {
    const auto item = MakeItem(*entry, itemGuaranteed);
    if (!item) continue;
    // Noted before the merge below, which adds the item's count to the group.
    counts.push_back(item->countRange);
    if (group && TryCombine(args_, *group, *item, true)) continue;
    results.push_back(item);
    // True for the first item alone; a later item that stays separate clears it for good.
    allCombined = !group;
    if (!group) group = item;
  }

  if (group && allCombined) {
    // The merge has summed all the items, more than the picks can give: 5, 10 and 20 make 35,
    // while two picks give at most 30.
    group->countRange = RangeOfPicks(counts, bonus, itemGuaranteed);
  } else if (!itemGuaranteed && !args_.displayAsGuaranteed &&
             std::ssize(results) - first > bonus.DropSizeMin) {
    // Starts at `first`, so results from before this bonus keep their minimum.
    for (auto i = first; i < std::ssize(results); ++i) results[i]->countRange.min = 0;
  }
}

void ElementRoller::AddItem(const BonusElementsEntry& entry, bool itemGuaranteed) {
  if (auto item = MakeItem(entry, itemGuaranteed)) args_.resultItems.push_back(std::move(item));
}

std::shared_ptr<ItemModel> ElementRoller::MakeItem(const BonusElementsEntry& entry,
                                                   bool itemGuaranteed) {
  auto item = ItemModel::Create(args_, entry);
  if (args_.displayAsGuaranteed) item->displayAsGuaranteed = true;

  const auto [mode, subBonus] = utils_.GetExtractMode(args_, *item);
  switch (mode) {
    case ExtreactSubBonusesResult::Skip: return nullptr;
    case ExtreactSubBonusesResult::Extract:
      ExtractSubBonus(entry, subBonus, itemGuaranteed);
      return nullptr;
    case ExtreactSubBonusesResult::ReturnCombinedItem:
      // The new item replaces the one made above and already has its summed count, which
      // FinishItem leaves alone.
      item = TryCombineSubBonus(entry, subBonus, itemGuaranteed);
      break;
    case ExtreactSubBonusesResult::ReturnAsItem: break;
  }
  if (!item || !TryValidate(entry)) return nullptr;
  FinishItem(*item, entry, itemGuaranteed);
  return item;
}

void ElementRoller::FinishItem(ItemModel& item, const BonusElementsEntry& entry,
                               bool itemGuaranteed) const {
  const std::optional<LevelRarity>& given = args_.levelRarity;
  if (given) {
    item.levelRarity.level = given->level;
  } else if (item.levelRarity.level == 0) {
    item.levelRarity.level = 1;
  }
  if (entry.Rarity) {
    item.levelRarity.rarity = entry.Rarity.Id();
  } else if (given && given->ResultRarity() > 1) {
    item.levelRarity.rarity = given->ResultRarity();
  }
  item.guaranteed = itemGuaranteed;
  item.received = args_.received;
  // Must come after the two flags, which it reads: a value of 50 gives 50 to 50 when guaranteed,
  // and 0 to 50 when neither flag is set.
  item.TryGetDefaultCount(false);
}

void ElementRoller::ExtractSubBonus(const BonusElementsEntry& entry,
                                    const RowRef<BonusEntry>& subBonus, bool bonusGuaranteed) {
  if (entry.Bag && !args_.extractAll) throw std::logic_error("Bags are not implemented");
  const auto outerBonus = std::exchange(args_.bonusId, subBonus);
  const auto outerLevelRarity = args_.levelRarity;
  // Holds for the whole sub-bonus, including what lies deeper, until an element there brings its
  // own rarity.
  if (entry.Rarity) args_.levelRarity = LevelRarity(1, entry.Rarity.Id());

  for (int32_t i = 0; i < entry.Value; ++i) {
    if (args_.saveBonuses) args_.resultItems.push_back(ItemModel::Create(args_, entry));
    Roll(bonusGuaranteed);
  }
  args_.bonusId = outerBonus;
  args_.levelRarity = outerLevelRarity;
}

std::shared_ptr<ItemModel> ElementRoller::TryCombineSubBonus(const BonusElementsEntry& entry,
                                                             const RowRef<BonusEntry>& subBonus,
                                                             bool itemGuaranteed) {
  const auto outerBonus = std::exchange(args_.bonusId, subBonus);
  // The outer results are set aside so that Combine below merges only what this sub-bonus drops.
  ItemList outerResults = std::exchange(args_.resultItems, {});
  const bool outerCombineResults = std::exchange(args_.forceCombineResults, true);
  const bool outerCombineMoney = std::exchange(args_.forceCombineMoneyGroups, true);

  for (int32_t i = 0; i < entry.Value; ++i) Roll(itemGuaranteed);
  Combine(args_);

  args_.bonusId = outerBonus;
  args_.forceCombineResults = outerCombineResults;
  args_.forceCombineMoneyGroups = outerCombineMoney;
  const ItemList combined = std::exchange(args_.resultItems, std::move(outerResults));
  if (combined.empty()) return nullptr;
  // Locked only after combining, so that it does not merge with loose items of the outer bonus.
  combined.front()->locked = true;
  return combined.front();
}

}  // namespace zavudu
