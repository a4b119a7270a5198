/*
 * Holds what the kinds of levels share, built on the overridden `GetLevelWithOffset`: default
 * answers, the weapon type, and the reset that hands a level type to `GameStateManager`. The free
 * functions at the end judge the actual level of the bound provider to decide how heroes are
 * treated there.
 */
#include "gameplay/levels/levels_provider.h"

#include "engine/loop/random.h"
#include "gameplay/states/game_state_manager.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/weapon_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

void LevelsProvider::OnAdminUpdateDebugRandom() {
  debugRandomSeed = engine::Random().Range(0, 1000);
}

std::string LevelsProvider::GetStatisticsTitle(const LevelArgs& level) {
  return GetNumberTitle(level, "_");
}

ContentLink<SpritesEntry> LevelsProvider::GetBackground(bool) { return {}; }

std::string LevelsProvider::WeaponType() {
  const LevelArgs level = GetActualLevel();
  if (!level.sceneEntry || !level.sceneEntry->WeaponType) return "rifle";
  return level.sceneEntry->WeaponType.Entry()->TechTitle;
}

GameStateEnum LevelsProvider::GetNextLevelType() {
  const LevelArgs level = GetActualLevel();
  return level.sceneEntry ? level.type : GameStateEnum::Campaign;
}

void LevelsProvider::ResetLevel() {
  GetSharedObject<GameStateManager>()->SetLevelType(GetNextLevelType());
}

void LevelsProvider::ResetLevelDebug() {
  ResetLevel();
  GetSharedObject<GameStateManager>()->SetProgress(LevelProgress::Complete);
}

// A missing chapter row, chapter or hero set counts as no hero line, just as an empty set does.
bool IsHeroLineLevel(const LevelArgs& level) {
  if (level.type != GameStateEnum::Campaign || !level.chapterLevel) return false;
  const ChaptersEntry* chapter = level.chapterLevel->Chapter.Get();
  const MobsSetsEntry* heroes = chapter ? chapter->Heroes.Get() : nullptr;
  return heroes && heroes->Mobs.Count() > 0;
}

// False in one case only: a campaign level that is not of the hero line.
bool HeroLineApplies(const Context& context) {
  const Ref<LevelsProvider> provider = context.TryGetSharedObject<LevelsProvider>();
  if (!provider) return true;
  const LevelArgs level = provider->GetActualLevel();
  return level.type != GameStateEnum::Campaign || IsHeroLineLevel(level);
}

// Differs from `HeroLineApplies` outside the campaign: for a contract this gives false and the
// other true, so the hero plays there but does not stay down.
bool FallenHeroStaysDown(const Context& context) {
  const Ref<LevelsProvider> provider = context.TryGetSharedObject<LevelsProvider>();
  return !provider || IsHeroLineLevel(provider->GetActualLevel());
}

}  // namespace zavudu
