#pragma once

#include <optional>

#include "model/bonuses/item_model.h"
#include "model/commands/shared_command.h"
#include "model/money/money_batch.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

/// Pays what an ad adds to a level's reward; the reward itself has been paid already.
struct AddLevelMultipliedRewardsCommand : SharedCommand {
  using Controller = class AddLevelMultipliedRewardsCommandController;
  MoneyBatch rewards{};
  /// The multiplier; for the two fixed kinds, the id of a money batch.
  int32_t modifier = 0;
  ShowAfterLevel modifierType = ShowAfterLevel::None;
  /// The multiplier of the kind `AdsBooster`.
  int32_t adBoosterModifier = 0;

  /// The multiple of `rewards` that the level's reward comes to once the ad has paid, never below
  /// 1; 1 for the two fixed kinds, whose extra is a money batch of its own.
  int32_t Multiple() const;
};

class AddLevelMultipliedRewardsCommandController final
    : public SharedCommandController<AddLevelMultipliedRewardsCommand> {
 public:
  void Execute() override;

 private:
  MoneyBatch Extra() const;
};

namespace ThreeChestsSharedUtils {

/// The bonus of the next chest to open; empty when there is none.
RowRef<BonusEntry> GetChestBonus(const Content& content, int32_t openedChestsCount);

}  // namespace ThreeChestsSharedUtils

/// Pays one of the three chests; refused when it has no bonus.
struct AddThreeChestsBonusCommand : SharedCommand {
  using Controller = class AddThreeChestsBonusCommandController;
  /// The chests opened before this one.
  int32_t openedCount = 0;
  /// What the chest showed when it was rolled, given as it stands; without it the bonus is rolled
  /// here.
  std::optional<ItemList> rolledItems{};
};

class AddThreeChestsBonusCommandController final
    : public SharedCommandController<AddThreeChestsBonusCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  RowRef<BonusEntry> reward_;
};

}  // namespace zavudu
