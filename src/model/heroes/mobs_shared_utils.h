#pragma once

#include <memory>

#include "model/money/money_batch.h"
#include "model/schema/campaign_models.h"

namespace zavudu {

class Context;
class ISharedModelManager;

/// What a hero's upgrade path says of one level.
struct ZavuduMobLevelData {
  /// Of the last step at or below the level; empty when there is none.
  MoneyValue price;
  /// Of the first step above the level; at the top, the same as `price`.
  MoneyValue nextPrice;
  RowRef<ZavuduMobRanksEntry> rank;
  bool isMaxLevel = false;
};

/// The rules of the player's heroes.
namespace MobsSharedUtils {

/// Ask for level 0 to learn the price of a hero who is not owned yet.
ZavuduMobLevelData GetMobLevelData(const Context& context, ContentLink<ZavuduMobsEntry> entryId,
                                   int32_t level);
/// The first hero who is on trial and has not fallen; null when there is none.
std::shared_ptr<ZavuduMobSharedModel> GetAliveTryingMob(const ISharedModelManager& manager);
bool CanTry(ContentLink<ZavuduMobsEntry> hero, const ISharedModelManager& manager);

// The rest write, and so are for commands.

/// At level 1 and in full health. Null, with a report, when the player has him already.
std::shared_ptr<ZavuduMobSharedModel> AddNewMob(ISharedModelManager& manager, int32_t mobId);
void TryHero(ContentLink<ZavuduMobsEntry> hero, ISharedModelManager& manager);
void NewAttempt(ISharedModelManager& manager);
/// Clears the selection, the attempts and the restores, heals everyone and ends the trials.
void ResetModelOnChapterChange(ISharedModelManager& manager);

}  // namespace MobsSharedUtils

}  // namespace zavudu
