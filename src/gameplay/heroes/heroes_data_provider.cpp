/*
 * Joins the chapter's hero table with the player's saved heroes, and turns the player's choices
 * into commands. Reads go straight to the shared model, while changes to it are submitted to the
 * commands manager. Statistics are sent ahead of the command they describe, so they report the
 * state before it. `SaveActiveHeroes` leaves a count in local data that `LoseProgress` later
 * reports.
 */
#include "gameplay/heroes/heroes_data_provider.h"

#include "content/store/content.h"
#include "core/storage/local_data.h"
#include "engine/data/data_node.h"
#include "gameplay/heroes/marlo_statistics.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "model/levels/level_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "services/statistics/senders/universal_statistics.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

namespace {

constexpr char kHeroesAtStageStart[] = "heroesAtStageStart";

// Null for a level outside a chapter; callers take that as an empty roster.
const MobsSetsEntry* ChapterHeroes(const LevelArgs& level) {
  if (!level.chapterLevel || !level.chapterLevel->Chapter) return nullptr;
  return level.chapterLevel->Chapter->Heroes.Get();
}

template <class T>
void Submit(Context& context, T command) {
  context.GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
}

}  // namespace

bool HeroData::Dead() const { return model && model->Hp() == 0; }
int32_t HeroData::Level() const { return model ? model->Level() : 0; }
int32_t HeroData::Restores() const { return model ? model->Restores() : 0; }

std::vector<HeroData> HeroesDataProvider::GetCurrentChapterHeroes() {
  const MobsSetsEntry* set = ChapterHeroes(GetSharedObject<LevelsProvider>()->GetActualLevel());
  if (!set) return {};
  const auto& model = *GetSharedObject<ISharedModelManager>();
  std::vector<HeroData> heroes;
  for (const RowRef<MobsSetMobsEntry>& member : set->Mobs) {
    HeroData hero;
    hero.entry = member->ZavuduMob.Entry();
    // A member without a hero row is skipped, so the list can be shorter than the set.
    if (!hero.entry) continue;
    hero.model = model.GetNode<ZavuduMobSharedModel>(hero.entry.Id());
    // `Level()` reads `hero.model`, so the model has to be filled in first. A hero who is not
    // owned asks for level 0, whose next price is the price of buying him.
    hero.levelData = MobsSharedUtils::GetMobLevelData(*context, hero.entry, hero.Level());
    // What the next level costs, which is what `UpgradeHeroCommand` spends.
    hero.upgradePrice.Add(hero.levelData.nextPrice);
    heroes.push_back(std::move(hero));
  }
  return heroes;
}

void HeroesDataProvider::SelectHero(int32_t heroId, bool force) {
  SelectHeroCommand command;
  command.mobId = heroId;
  Submit(*context, std::move(command));
  if (!force) return;
  // The holder is optional: without one in the context only the selection command is submitted.
  if (const auto holder = context->TryGetSharedObject<PlayerMobHolder>())
    holder->UpdateHero(heroId);
}

int32_t HeroesDataProvider::GetSelectedHeroId() {
  return GetSharedObject<ISharedModelManager>()
      ->GetNode<ZavuduCampaignSharedModel>()
      ->SelectedHero();
}

void HeroesDataProvider::UpgraidHero(const HeroData& hero, bool forAds) {
  // An owned hero still at level 0 counts as a purchase, not an upgrade. An upgrade reports the
  // level being reached: a hero at level 2 is sent as 3.
  if (hero.Bought() && hero.Level() > 0) {
    GetSharedObject<MarloGameLogicStatistics>()->SendUpgrade(
        {.characterLvl = hero.Level() + 1, .character = hero.entry->AdminTitle});
  } else {
    // The price may have no currency row; the purchase is then sent with an empty resource name,
    // unless it is paid by ads.
    const RowRef<MoneyEntry>& currency = hero.levelData.nextPrice.Entry();
    GetSharedObject<UniversalStatistics>()->SendPurchase(
        {.itemId = hero.entry->AdminTitle,
         .category = "character",
         .resourceName = forAds ? "ads" : (currency ? currency->TechTitle : std::string())});
  }
  UpgradeHeroCommand command;
  command.mobId = hero.entry.Id();
  command.forAds = forAds;
  Submit(*context, std::move(command));
}

void HeroesDataProvider::RestoreHero(const HeroData& hero) {
  RestoreHeroCommand command;
  command.mobId = hero.entry.Id();
  Submit(*context, std::move(command));
  // Comes after the restore command, and is forced so that a player mob already in the level
  // becomes this hero too.
  SelectHero(hero.entry.Id(), true);
}

void HeroesDataProvider::SaveActiveHeroes() {
  int32_t owned = 0;
  // Fallen heroes count as well, since only ownership is checked.
  for (const HeroData& hero : GetCurrentChapterHeroes()) owned += hero.Bought() ? 1 : 0;
  LocalData::SetValue<int32_t>(kHeroesAtStageStart, owned);
}

void HeroesDataProvider::LoseProgress() {
  const Ref<LevelsProvider> provider = GetSharedObject<LevelsProvider>();
  // Sent before the reset, because the lost level's title is taken from the actual level, which
  // `ResetLevel` changes.
  GetSharedObject<MarloGameLogicStatistics>()->SendReset(
      {.heroesOnStart = LocalData::GetValueSafe<int32_t>(kHeroesAtStageStart, 0),
       .lostLevel = provider->GetStatisticsTitle(provider->GetActualLevel())});
  Submit(*context, LoseProgressCommand());
  WinLoseStatusTracker::ForgetEscapedBoss();
  provider->ResetLevel();
}

std::string HeroesDataProvider::HeroesJson(const Context& context, const MobsSetsEntry* heroes) {
  engine::DataNode list = engine::DataNode::List();
  const auto model = context.TryGetSharedObject<ISharedModelManager>();
  static const std::vector<RowRef<MobsSetMobsEntry>> kNone;
  // Without a set or a model the loop runs over the empty `kNone`, and the result is still valid
  // JSON with an empty list.
  for (const RowRef<MobsSetMobsEntry>& member : heroes&& model ? heroes->Mobs.Items() : kNone) {
    const RowRef<ZavuduMobsEntry> hero = member->ZavuduMob.Entry();
    const auto owned = hero ? model->GetNode<ZavuduMobSharedModel>(hero.Id()) : nullptr;
    if (!owned) continue;
    engine::DataNode entry = engine::DataNode::Map();
    entry.Set("Name", hero->AdminTitle);
    entry.Set("Level", owned->Level());
    // A whole percentage, cut off and not rounded: 0.756 gives 75, and a living hero at 0.004 is
    // reported as 0.
    entry.Set("Health", static_cast<int>(owned->Hp() * 100));
    list.Append(std::move(entry));
  }
  engine::DataNode root = engine::DataNode::Map();
  root.Set("heroes", std::move(list));
  return root.ToJson();
}

}  // namespace zavudu
