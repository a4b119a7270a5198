/*
 * Pays two extras of a level: what an ad adds to its reward, and the bonus of one of three chests.
 * Each command ends in a shared helper that changes the player's model. The chest controller looks
 * its bonus up in `Validate` and keeps it in `reward_` for `Execute`, so the two must run in that
 * order on one object.
 */
#include "model/levels/reward_commands.h"

#include <algorithm>
#include <array>

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/bonuses/bonus_shared_helper.h"
#include "model/money/money_shared_helper.h"
#include "tables/levels/reward_tables.h"

namespace zavudu {

int32_t AddLevelMultipliedRewardsCommand::Multiple() const {
  switch (modifierType) {
    case ShowAfterLevel::FixedAdsAdd:
    case ShowAfterLevel::FixedAdsAdditionalModifier: return 1;
    case ShowAfterLevel::AdsBooster: return std::max(adBoosterModifier, 1);
    default: return std::max(modifier, 1);
  }
}

void AddLevelMultipliedRewardsCommandController::Execute() {
  MoneySharedHelper::AddMoney(Manager(), Extra());
}

MoneyBatch AddLevelMultipliedRewardsCommandController::Extra() const {
  switch (command.modifierType) {
    case ShowAfterLevel::FixedAdsAdd:
    case ShowAfterLevel::FixedAdsAdditionalModifier:
      return MoneyBatch(GetContent().Get<MoneyBatchEntry>(command.modifier));
    // One share was paid before, so a multiple of 3 on 100 pays 200 more. A multiple of 1 makes
    // this a product by 0, an empty batch, and nothing is paid.
    default: return command.rewards * (command.Multiple() - 1);
  }
}

RowRef<BonusEntry> ThreeChestsSharedUtils::GetChestBonus(const Content& content,
                                                         int32_t openedChestsCount) {
  const auto row = content.GetSettings<ThreeChestsEntry>();
  if (!row) return {};
  const std::array chests{row->FirstChest, row->SecondChest, row->ThirdChest};
  // The count doubles as the index of the next chest: 0 opens the first, 2 the third, and 3 finds
  // none.
  if (openedChestsCount < 0 || openedChestsCount >= std::ssize(chests)) return {};
  return chests[openedChestsCount].Entry();
}

bool AddThreeChestsBonusCommandController::Validate(ExceptionArgs& exception) {
  reward_ = ThreeChestsSharedUtils::GetChestBonus(GetContent(), command.openedCount);
  if (reward_) return true;
  return Refuse(
      exception,
      Format("Failed to get three chests reward with index {0}. Check cms.", command.openedCount),
      ExcMap::CONTENT_MISSING_DATA);
}

void AddThreeChestsBonusCommandController::Execute() {
  // Rolled items take the place of `reward_`, yet `Validate` still demands the bonus row.
  if (command.rolledItems)
    return BonusSharedHelper::Grant(GetContext(), Manager(), *command.rolledItems);
  BonusSharedHelper::Grant(GetContext(), Manager(), reward_);
}

}  // namespace zavudu
