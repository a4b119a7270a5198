/*
 * Carries out the hero commands on the player's shared model and leaves the making of heroes and
 * trials to `MobsSharedUtils`. A hero is held to be present when a node exists under his id, so
 * the controllers that change one look the node up first. Only the trial command has a `Validate`
 * step.
 */
#include "model/heroes/hero_commands.h"

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/money/money_shared_helper.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/battle_ids.h"

namespace zavudu {

void AddMissingHeroesCommandController::Execute() {
  for (const auto mob : GetContent().GetMap<ZavuduMobsEntry>()) {
    if (mob->MobType.Id() != ZavuduContentMobTypes::Hero) continue;
    if (!Manager().GetNode<ZavuduMobSharedModel>(mob->Id))
      MobsSharedUtils::AddNewMob(Manager(), mob->Id);
  }
}

void RestoreHeroCommandController::Execute() {
  const auto hero = Manager().GetNode<ZavuduMobSharedModel>(command.mobId);
  // An absent hero is passed over without a report.
  if (!hero) return;
  hero->SetHp(1);
  hero->SetRestores(hero->Restores() + 1);
}

void SelectHeroCommandController::Execute() {
  Manager().GetNode<ZavuduCampaignSharedModel>()->SetSelectedHero(command.mobId);
}

void SetMobHealthCommandController::Execute() {
  const auto hero = Manager().GetNode<ZavuduMobSharedModel>(command.mobId);
  if (hero) hero->SetHp(command.healthProgress);
}

void UpgradeHeroCommandController::Execute() {
  const auto hero = Manager().GetNode<ZavuduMobSharedModel>(command.mobId);
  // A hero at level 3 is priced for level 4. One without a node is priced for level 1, the level
  // at which `AddNewMob` creates him.
  const int32_t level = hero ? hero->Level() + 1 : 1;
  // First, so that a hero without a row fails the command before it has written anything.
  const auto data = MobsSharedUtils::GetMobLevelData(GetContext(), command.mobId, level);
  if (hero) {
    hero->SetLevel(level);
  } else {
    MobsSharedUtils::AddNewMob(Manager(), command.mobId);
  }
  // An ad replaces just the payment; the level has been raised or the hero added either way.
  if (!command.forAds) MoneySharedHelper::SpendMoney(Manager(), data.price);
}

bool TryHeroCommandController::Validate(ExceptionArgs& exception) {
  return MobsSharedUtils::CanTry(command.heroId, Manager()) ||
         Refuse(exception, Format("Failed to try hero: {0}", command.heroId));
}

void TryHeroCommandController::Execute() { MobsSharedUtils::TryHero(command.heroId, Manager()); }

}  // namespace zavudu
