/*
 * Moves the player's single timed chest through its states, all kept in one
 * `ChestWithTimerSharedModel` node. Activation stores the row id and the start time, unlocking
 * raises one flag, and taking raises another and pays out the bonus of the row.
 */
#include "model/inventory/chest_commands.h"

#include "foundation/text/format.h"
#include "model/bonuses/bonus_shared_helper.h"
#include "model/schema/inventory_models.h"
#include "tables/levels/reward_tables.h"

namespace zavudu {

void ActivateChestTimerCommandController::Execute() {
  const auto chest = Manager().GetNode<ChestWithTimerSharedModel>();
  chest->SetEntryId(command.id);
  // Both flags may still be set from the chest before, and would make the new one start out as
  // taken or unlocked.
  chest->SetIsBought(false);
  chest->SetActivationTimestamp(TimeManager().CurrentTimestamp());
  chest->SetIsUnlocked(false);
}

void UnlockChestWithTimerCommandController::Execute() {
  Manager().GetNode<ChestWithTimerSharedModel>()->SetIsUnlocked(true);
}

// `Execute` reads the bonus through this row without checking it again.
bool TakeChestWithTimerCommandController::Validate(ExceptionArgs& exception) {
  const auto row = Manager().GetNode<ChestWithTimerSharedModel>()->ChestWithTimerEntry();
  return row || Refuse(exception, Format("No chest found with id {0}", row.Id()),
                       ExcMap::CONTENT_MISSING_DATA);
}

void TakeChestWithTimerCommandController::Execute() {
  const auto chest = Manager().GetNode<ChestWithTimerSharedModel>();
  chest->SetIsBought(true);
  const ContentLink<BonusEntry> bonus = chest->ChestWithTimerEntry()->Bonus;
  // A chest without a bonus still counts as taken, since the flag is already set.
  if (!bonus) return;
  BonusSharedHelper::AddBonus({.bonusId = bonus,
                               .modelManager = &Manager(),
                               .randomSeed = 1,
                               .addItemsToSharedModel = true,
                               .context = GetContext()});
}

}  // namespace zavudu
