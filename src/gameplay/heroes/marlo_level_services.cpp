#include "gameplay/heroes/marlo_level_services.h"

#include "core/time/time_manager.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "gameplay/heroes/marlo_statistics.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_events.h"
#include "gameplay/stats/stat_model.h"
#include "meta/energy/player_energy_controller.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/levels/level_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/mob_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

void MarloLevelBridge::Initialize() {
  AddDisposable(
      context->events.Subscribe<SceneLoadedEvent>(this, &MarloLevelBridge::HandleSceneLoaded));
  AddDisposable(
      context->events.Subscribe<PlayerLoadedEvent>(this, &MarloLevelBridge::HandlePlayerLoaded));
  AddDisposable(context->events.Subscribe<LevelFinishedGlobalEvent>(
      this, &MarloLevelBridge::HandleLevelFinished));
}

bool MarloLevelBridge::IsHeroLine() const {
  const Ref<LevelsProvider> provider = context->TryGetSharedObject<LevelsProvider>();
  return provider && IsHeroLineLevel(provider->GetActualLevel());
}

void MarloLevelBridge::HandleSceneLoaded() {
  if (!IsHeroLine()) return;
  if (const auto windows = context->TryGetSharedObject<WindowsManager>()) windows->CloseAll();
}

void MarloLevelBridge::HandlePlayerLoaded() {
  const Ref<PlayerMobHolder> holder = context->TryGetSharedObject<PlayerMobHolder>();
  if (!holder || !holder->Mob || FallenHeroStaysDown(*context)) return;
  const auto hero =
      GetSharedObject<ISharedModelManager>()->GetNode<ZavuduMobSharedModel>(holder->Mob->HeroId());
  cameFallen_ = hero && hero->Hp() == 0;
}

void MarloLevelBridge::HandleLevelFinished() {
  // A hero leaves with the health that he ends with. Outside his waves a fall is never stored, and
  // one who came in fallen leaves his fall as it was: a fall stored there would lose the player a
  // campaign wave that he never played, and a won level would stand the hero up for nothing.
  if (!HeroLineApplies(*context) || cameFallen_) return;
  const Ref<PlayerMobHolder> holder = context->TryGetSharedObject<PlayerMobHolder>();
  if (!holder || !holder->Mob || !holder->Mob->Entry) return;
  const float health = holder->Mob->Health()->FromInitialProgress();
  if (health <= 0 && !FallenHeroStaysDown(*context)) return;
  SetMobHealthCommand command;
  command.mobId = holder->Mob->HeroId();
  command.healthProgress = health;
  context->GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
}

void MarloLevelStatisticsSender::Initialize() {
  AddDisposable(context->events.Subscribe<PlayerLoadedEvent>(
      this, [this] { heroesJson_ = ChapterHeroesJson(); }));
  AddDisposable(context->events.Subscribe<PlayerDetectedByEnemies>(
      this, &MarloLevelStatisticsSender::HandlePlayerDetected));
  AddDisposable(context->events.Subscribe<LevelFinishedGlobalEvent>(
      this, &MarloLevelStatisticsSender::HandleLevelFinished));
  AddDisposable(context->events.Subscribe<SendLevelCompleteStatisticsRequestedEvent>(
      this, &MarloLevelStatisticsSender::Send));
}

std::string MarloLevelStatisticsSender::ChapterHeroesJson() const {
  const Ref<LevelSceneController> scene = context->TryGetSharedObject<LevelSceneController>();
  const LevelArgs* level = scene ? &scene->levelArgs : nullptr;
  const bool inChapter = level && level->chapterLevel && level->chapterLevel->Chapter;
  return HeroesDataProvider::HeroesJson(
      *context, inChapter ? level->chapterLevel->Chapter->Heroes.Get() : nullptr);
}

void MarloLevelStatisticsSender::HandlePlayerDetected() {
  if (startTimestamp_ != 0) return;
  heroesJson_ = ChapterHeroesJson();
  Begin();
}

void MarloLevelStatisticsSender::Begin() {
  startTimestamp_ = GetSharedObject<ITimeManager>()->CurrentTimestamp();
  attempt_ = GetSharedObject<ISharedModelManager>()
                 ->GetNode<ZavuduCampaignSharedModel>()
                 ->ChapterAttempts() +
             1;
}

void MarloLevelStatisticsSender::HandleLevelFinished() {
  // A level can end before its enemies first raised the alarm: a wave after a won one, whose
  // enemies know where the player is from its start, lost to a boss that got away while he never
  // fired. It is then reported as begun at its end, with its attempt, not as begun in 1970, and
  // with the heroes as the player's mob loaded: the health stored at this end is the health that
  // the hero leaves with, which the next wave reports.
  if (startTimestamp_ == 0) Begin();
  stageLength_ = GetSharedObject<ITimeManager>()->CurrentTimestamp() - startTimestamp_;
  startTimestamp_ = 0;
}

void MarloLevelStatisticsSender::Send() {
  const Ref<PlayerEnergyController> energy = context->TryGetSharedObject<PlayerEnergyController>();
  GetSharedObject<MarloGameLogicStatistics>()->SendCoreStage(
      {.dynamite = energy ? energy->GetEnergyAmount() : 0,
       .result = LevelFinishedGlobalEvent::args.IsWin ? 1 : 0,
       .stageLength = stageLength_,
       .attempt = attempt_,
       .stage = LevelFinishedGlobalEvent::args.StatisticsLevelName,
       .heroes = heroesJson_});
}

bool HeroTryController::CanTry(int32_t heroId) const {
  return MobsSharedUtils::CanTry(heroId, *GetSharedObject<ISharedModelManager>());
}

void HeroTryController::Try(int32_t heroId) {
  TryHeroCommand command;
  command.heroId = heroId;
  GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
}

int32_t MarloDataProvider::PaidChapterEntry() const {
  return GetSharedObject<ISharedModelManager>()
      ->GetNode<ZavuduCampaignSharedModel>()
      ->PaidChapterEntry();
}

void MarloDataProvider::SetPaidChapterEntry(int32_t chapterNumber) {
  if (PaidChapterEntry() == chapterNumber) return;
  GetSharedObject<ISharedCommandsManager>()->Add(
      SetPaidChapterEntryCommand{.chapterNumber = chapterNumber});
}

void MarloExecutorAddon::Execute(Context& permanent) {
  permanent.shared.Add<MarloDataProvider>();
  permanent.shared.Add<MarloGameLogicStatistics>();
}

void SendLevelCompleteStatisticsGameState::Start() {
  context_->InvokeEventInParents<SendLevelCompleteStatisticsRequestedEvent>();
}

}  // namespace zavudu
