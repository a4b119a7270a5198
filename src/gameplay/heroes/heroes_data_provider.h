#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/money/money_batch.h"

namespace zavudu {

struct ZavuduMobSharedModel;

/// One hero of the current chapter.
struct HeroData {
  bool Bought() const { return model != nullptr; }
  /// Owned, with a stored health of exactly 0.
  bool Dead() const;
  /// 0 when not owned.
  int32_t Level() const;
  int32_t Restores() const;
  bool IsMaxLevel() const { return levelData.isMaxLevel; }

  RowRef<ZavuduMobsEntry> entry;
  /// None when not owned.
  std::shared_ptr<ZavuduMobSharedModel> model;
  ZavuduMobLevelData levelData;
  /// What buying him or his next level costs: the level data's `nextPrice`, which the hero screens
  /// show and the upgrade spends.
  MoneyBatch upgradePrice;
};

/// The roster of the current chapter and what the player does with it.
class HeroesDataProvider final : public SharedObject {
 public:
  /// The hero set of the actual level's chapter, in the set's order; empty outside a chapter.
  std::vector<HeroData> GetCurrentChapterHeroes();
  /// With `force` the level's player mob turns into that hero at once.
  void SelectHero(int32_t heroId, bool force);
  int32_t GetSelectedHeroId();
  void UpgraidHero(const HeroData& hero, bool forAds);
  void RestoreHero(const HeroData& hero);
  /// Stores how many heroes of the chapter the player owns, under "heroesAtStageStart".
  void SaveActiveHeroes();
  /// Back to the chapter's first level, and on to the next level type.
  void LoseProgress();

  /// The owned heroes of a hero set as {"heroes": [{"Name", "Level", "Health"}]}; an empty list
  /// without a set.
  static std::string HeroesJson(const Context& context, const MobsSetsEntry* heroes);
};

}  // namespace zavudu
