/*
 * Holds the rules for prices, trials and chapter resets of the player's heroes. A hero is one node
 * in the shared model, and a trial hero is an ordinary node with `ForTry` set, so lookups by id
 * find both kinds. The mark is set by `TryHero` and read again when the chapter changes, when the
 * marked nodes are removed.
 */
#include "model/heroes/mobs_shared_utils.h"

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/mob_tables.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu::MobsSharedUtils {
namespace {

using Heroes = SharedModelMapNode<ZavuduMobSharedModel>;

void RestoreAllMobsHealth(Heroes& heroes) {
  for (const auto& [key, hero] : heroes) hero->SetHp(1);
}

void RestoreAllMobsRestores(Heroes& heroes) {
  for (const auto& [key, hero] : heroes) hero->SetRestores(0);
}

void ResetAllTries(Heroes& heroes) {
  for (const auto& hero : heroes.Values()) {
    if (hero->ForTry()) heroes.Remove(hero->Id());
  }
}

// The amount is the step's own, while a step that names no currency takes `MobUpgradeMoney`.
// Without a settings row the currency stays empty.
MoneyValue PriceOf(const ZavuduMobLevelsEntry& step, const Content& content) {
  const auto settings = content.GetSettings<ZavuduSharedSettingsEntry>();
  return {step.Money || !settings ? step.Money : settings->MobUpgradeMoney, step.Price};
}

}  // namespace

ZavuduMobLevelData GetMobLevelData(const Context& context, ContentLink<ZavuduMobsEntry> entryId,
                                   int32_t level) {
  ZavuduMobLevelData data;
  // Relies on the steps being sorted by rising level. With steps at levels 1, 2 and 5 priced 10,
  // 20 and 50, level 2 gives price 20 and next price 50, and level 0 gives an empty price and next
  // price 10. Level 5 runs off the end and is the maximum. A step without a rank keeps the rank of
  // an earlier one.
  for (const auto& step : entryId->Levels) {
    data.nextPrice = PriceOf(*step, *context.content);
    if (step->Level > level) return data;
    data.price = data.nextPrice;
    if (step->Rank) data.rank = step->Rank.Entry();
  }
  data.isMaxLevel = true;
  return data;
}

std::shared_ptr<ZavuduMobSharedModel> GetAliveTryingMob(const ISharedModelManager& manager) {
  for (const auto& [key, hero] : manager.GetNodes<ZavuduMobSharedModel>()) {
    if (hero->ForTry() && hero->Hp() != 0) return hero;
  }
  return nullptr;
}

bool CanTry(ContentLink<ZavuduMobsEntry> hero, const ISharedModelManager& manager) {
  // A trial hero keeps his node after he falls, so he can't be tried again before the chapter
  // reset removes it.
  return hero && !hero->CantTry && !manager.GetNode<ZavuduMobSharedModel>(hero.Id());
}

std::shared_ptr<ZavuduMobSharedModel> AddNewMob(ISharedModelManager& manager, int32_t mobId) {
  if (manager.GetNode<ZavuduMobSharedModel>(mobId)) {
    Exc::Report(ExcMap::SHARED_OBJECT_ERROR,
                Format("Zavudu mobs already contains mob with id {0}", mobId));
    return nullptr;
  }
  const auto hero = std::make_shared<ZavuduMobSharedModel>(std::to_string(mobId));
  hero->SetHp(1);
  hero->SetLevel(1);
  manager.GetNodes<ZavuduMobSharedModel>().Add(hero->Id(), hero);
  return hero;
}

void TryHero(ContentLink<ZavuduMobsEntry> hero, ISharedModelManager& manager) {
  // The mark goes only on a node made just now. Setting it on an owned hero would have him removed
  // at the next chapter change.
  if (const auto added = AddNewMob(manager, hero.Id())) added->SetForTry(true);
}

void NewAttempt(ISharedModelManager& manager) {
  const auto campaign = manager.GetNode<ZavuduCampaignSharedModel>();
  campaign->SetChapterAttempts(campaign->ChapterAttempts() + 1);
}

void ResetModelOnChapterChange(ISharedModelManager& manager) {
  // The campaign node must exist here. Hero levels are left as they are.
  const auto campaign = manager.GetNode<ZavuduCampaignSharedModel>();
  campaign->SetSelectedHero(0);
  campaign->SetChapterAttempts(0);
  Heroes& heroes = manager.GetNodes<ZavuduMobSharedModel>();
  RestoreAllMobsHealth(heroes);
  RestoreAllMobsRestores(heroes);
  ResetAllTries(heroes);
}

}  // namespace zavudu::MobsSharedUtils
