#pragma once

#include <string_view>

#include "core/context/context_instance.h"
#include "model/bonuses/bonus_roll_args.h"

namespace zavudu {

struct BonusDeveloperSettings {
  /// Logs the seed of each roll.
  static inline bool log = false;
};

/// Turns a bonus into items. The same seed and content give the same items, draw for draw.
class BonusRoll final : public ContextInstance {
 public:
  /// Appends the results to those of `args`, combines them, gives them to the player if `args` says
  /// so, and answers them all. A bonus that is missing, or that contains itself, is reported and
  /// gives nothing. Throws when it meets a bag outside a preview.
  ///
  /// With `bonusGuaranteed`, an element of 100 percent drops without a draw.
  ItemList RollItems(BonusRollArgs& args, bool bonusGuaranteed = true);
  ItemList RollItems(BonusRollArgs&& args) { return RollItems(args); }
  /// Seeded by the time; the player gets nothing.
  ItemList RollItems(const BonusEntry& bonusEntry);

  /// The id of the element type with that tech title; throws `std::out_of_range` on a miss.
  int32_t GetTypeId(std::string_view name) const;
};

}  // namespace zavudu
