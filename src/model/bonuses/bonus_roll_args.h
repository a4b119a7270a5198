#pragma once

#include <optional>
#include <set>
#include <vector>

#include "foundation/numbers/xor_random.h"
#include "model/bonuses/item_model.h"

namespace zavudu {

class ISharedModelManager;

/// What a roll does with an element that names another bonus.
enum class ExtreactSubBonusesMode {
  /// As `Roll`; in a preview, as `MarkedAsItemExtractOthers`.
  Undefined,
  /// Rolls it in the element's place.
  Roll,
  /// As `Roll`, but an element marked `AsBonus` gives one combined item.
  MarkedAsItemExtractOthers,
  /// The element itself is the result.
  AllAsItem,
  Skip
};

/// Answers false for an element that must not drop.
using EvaluateViability = Delegate<bool(const BonusRollArgs& args, int32_t bonusItemId)>;

/// The options and the running state of a roll. Used again, they go on with the same generator and
/// add to the same results.
struct BonusRollArgs {
  const RowRef<BonusEntry>& bonus() const { return bonusId.Entry(); }
  int32_t GetSeed() const { return randomSeed ? *randomSeed : GetTimestamp(); }
  /// The game's time; 1 in a context without a clock.
  int32_t GetTimestamp() const;

  /// While a sub-bonus is being rolled, that one.
  CachedContentLink<BonusEntry> bonusId{};
  /// Combines like results even when their type does not ask for it.
  bool forceCombineResults = false;
  /// Different currencies combine too.
  bool forceCombineMoneyGroups = false;
  /// The ids of element types that never drop.
  std::set<int32_t> excludeTypes{};
  /// A preview: lists every element with its range of counts, and draws nothing.
  bool extractAll = false;
  bool received = false;
  ExtreactSubBonusesMode extreactSubBonusesMode = ExtreactSubBonusesMode::Undefined;
  Delegate<bool(const BonusElementsEntry&)> excludeItems{};
  ItemList resultItems{};
  std::optional<LevelRarity> levelRarity{};
  /// Rolled in place of the elements of the top bonus.
  std::optional<std::vector<RowRef<BonusElementsEntry>>> overridenItems{};
  /// Made from `GetSeed` when absent.
  std::optional<XorRandom> random{};
  bool rollOnlyEvenIndexItems = false;
  /// An element whose sub-bonus is rolled is also a result itself.
  bool saveBonuses = false;
  /// Repetitions, for `BonusSharedHelper::AddBonus`.
  int32_t amount = 0;
  EvaluateViability visabilityGetter{};
  Ref<ISharedModelManager> modelManager{};
  std::optional<int32_t> randomSeed{};
  /// An element type, for `BonusSharedHelper::AddBonus`.
  int32_t rewardOriginType = 0;
  bool addItemsToSharedModel = false;
  /// Only money drops.
  std::optional<int32_t> rollOnlyMoneyType{};
  /// How often the elements are gone through.
  int32_t multiplier = 1;
  /// An item of an unknown type is dropped without an error.
  bool silent = false;
  bool displayAsGuaranteed = false;
  /// The roll sets it to its own.
  Ref<Context> context{};
  std::optional<int32_t> rootBonusId{};
  /// Set by a roll that broken content has stopped; that roll has reported it and given nothing.
  bool failed = false;
};

}  // namespace zavudu
