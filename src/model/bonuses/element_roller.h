#pragma once

#include <stdexcept>
#include <vector>

#include "model/bonuses/bonus_roll_args.h"

namespace zavudu {

/// A bonus has no row, or contains itself.
class BrokenBonusError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The draws of one `BonusRoll`: goes through a bonus and, depth first, its sub-bonuses. The order
/// of the draws must not change, since a seed stands for its items.
class ElementRoller {
 public:
  /// `args` must have its context and its generator.
  ElementRoller(BonusElementsUtils& utils, BonusRollArgs& args) : utils_(utils), args_(args) {}

  /// Appends what the bonus of the args drops to their results. Throws `BrokenBonusError`.
  void Roll(bool bonusGuaranteed);

 private:
  using Elements = std::vector<RowRef<BonusElementsEntry>>;

  const Elements& GetItemsList() const;
  bool TryValidate(const BonusElementsEntry& entry) const;

  /// Answers the weighted elements, which it passes over.
  Elements TryRollProbItems(bool bonusGuaranteed);
  void TryRollWeightItems(Elements weighted);
  void PreviewWeightItems(const Elements& weighted, bool bonusGuaranteed);

  void AddItem(const BonusElementsEntry& entry, bool itemGuaranteed);
  /// Null when the element gives no result of its own.
  std::shared_ptr<ItemModel> MakeItem(const BonusElementsEntry& entry, bool itemGuaranteed);
  void FinishItem(ItemModel& item, const BonusElementsEntry& entry, bool itemGuaranteed) const;
  void ExtractSubBonus(const BonusElementsEntry& entry, const RowRef<BonusEntry>& subBonus,
                       bool bonusGuaranteed);
  std::shared_ptr<ItemModel> TryCombineSubBonus(const BonusElementsEntry& entry,
                                                const RowRef<BonusEntry>& subBonus,
                                                bool itemGuaranteed);

  BonusElementsUtils& utils_;
  BonusRollArgs& args_;
  /// The ids of the bonuses being rolled, outermost first.
  std::vector<int32_t> chain_;
};

}  // namespace zavudu
