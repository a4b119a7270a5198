#include "ui/battle/chapters/marlo_loading_game_state.h"

#include <utility>

#include "content/store/content.h"
#include "gameplay/heroes/heroes_data_provider.h"
#include "gameplay/heroes/marlo_level_services.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/states/player_loading_game_state.h"
#include "meta/menu/main_ui_model.h"
#include "model/commands/shared_commands_manager.h"
#include "model/heroes/hero_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/settings/tuning_tables.h"
#include "tables/ui/ui_tables.h"
#include "ui/battle/chapters/ui_chapters_map.h"
#include "ui/battle/heroes/ui_hero_selection.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/battle/weapons/ui_try_weapon.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

void MarloLoadingGameState::Fields(engine::FieldList& fields) {
  fields.Add("skipWaveCountdown", skipWaveCountdown_);
}

ContentLink<WindowsEntry> MarloLoadingGameState::FindWindow(const Context& context,
                                                            const char* techTitle,
                                                            int32_t fallbackId) {
  const std::shared_ptr<Content> content = context.FindContent();
  if (const auto row = content ? content->TryGet<WindowsEntry>(techTitle) : nullptr)
    return row.Id();
  return fallbackId;
}

void MarloLoadingGameState::Start() {
  trialOffered_ = false;
  afterTrial_ = nullptr;
  const auto commands = context_->GetSharedObject<ISharedCommandsManager>();
  commands->Add(AddMissingHeroesCommand{});
  heroSelected_ = commands->AddCommandHandler<SelectHeroCommand>(
      this, &MarloLoadingGameState::HandleHeroSelected);
  status_ = engine::TaskStatus::Running;
  const LevelArgs level = context_->GetSharedObject<LevelsProvider>()->GetActualLevel();
  const auto& models = *context_->GetSharedObject<ISharedModelManager>();
  const auto campaign = models.GetNode<ZavuduCampaignSharedModel>();
  const auto marlo = context_->GetSharedObject<MarloDataProvider>();
  const bool backFromAway = marlo->AwayFromCampaign && level.type == GameStateEnum::Campaign;
  marlo->AwayFromCampaign = level.type != GameStateEnum::Campaign;
  // Contract, test and city levels have no hero line, nor has a chapter without heroes: they keep
  // their own windows. A contract's wave is a wave all the same, counted down as the campaign's
  // are, with the health that the hero brings into it.
  if (!IsHeroLineLevel(level))
    return level.type == GameStateEnum::Contract ? CountContract(level) : Succeed();
  if (level.levelIndex == 0 && campaign->SelectedHero() == 0)
    return OpenChapterStart(level.chapterNumber);
  // A wave that opens on the defeat that the game was closed on shows it at once: no countdown
  // announces a fight that will not come.
  if (WinLoseStatusTracker::OpensOnItsDefeat(level, models)) return Succeed();
  // A level set to start without the countdown starts at once, behind a tab or not.
  if (skipWaveCountdown_ || MarloDeveloperSettings::skipWaveCountdown)
    return StartWithoutCountdown();
  // A wave reached from elsewhere than the wave before waits for the player's Play: a count begun
  // as he lands would start the battle under the finger that he meant for a tab.
  const bool behindTab =
      context_->GetSharedObject<MainUiModel>()->currentTab.Value() != MainUiModel::Tab::Nothing;
  if (behindTab || backFromAway) return OpenWaitingWave(level.chapterNumber);
  OpenCountdown();
}

engine::TaskStatus MarloLoadingGameState::OnUpdate() {
  if (afterTrial_ && status_ == engine::TaskStatus::Running &&
      !context_->GetSharedObject<WindowsManager>()->IsOpenOrWaiting(
          UITryWeaponController::kWindow)) {
    // A window closed unanswered (another window took its place) is a decline: asked again once
    // the player is in, it would open over the live wave.
    const int32_t levelIndex =
        context_->GetSharedObject<LevelsProvider>()->GetActualLevel().levelIndex;
    context_->GetSharedObject<TryWeaponModel>()->tryWeaponChoices.try_emplace(levelIndex, false);
    (this->*std::exchange(afterTrial_, nullptr))();
  }
  return status_;
}

void MarloLoadingGameState::OnEnd() {
  heroSelected_.Dispose();
  afterTrial_ = nullptr;
}

namespace {

/// The hero that the first chapter gives, or 0 when the content names none.
int32_t DefaultHeroId(const Context& level) {
  const std::shared_ptr<Content> content = level.FindContent();
  const RowRef<ZavuduSharedSettingsEntry> settings =
      content ? content->GetSettings<ZavuduSharedSettingsEntry>()
              : RowRef<ZavuduSharedSettingsEntry>{};
  return settings ? settings->DefaultHero.Id() : 0;
}

}  // namespace

void MarloLoadingGameState::OpenChapterStart(int32_t chapterNumber) {
  const Ref<Context> level = context_;
  const auto map = context_->GetSharedObject<UIManager>()->TryGetElement<UIChaptersMapController>();
  if (map) {
    if (chapterNumber == 1) {
      map->closeAction = {this, [level] {
                            level->GetSharedObject<HeroesDataProvider>()->SelectHero(
                                DefaultHeroId(*level), false);
                            level->GetSharedObject<WindowsManager>()->CloseAll();
                          }};
    } else {
      map->closeAction = {this, &MarloLoadingGameState::OpenHeroSelection};
    }
  }
  ShowOrQueueChapterStart();
}

void MarloLoadingGameState::ShowOrQueueChapterStart() {
  // A stage loaded behind a tab (a contract finished returns to its list) leaves the tab's window
  // in front: the map waits in line behind it and shows when the player leaves the tab.
  if (context_->GetSharedObject<MainUiModel>()->currentTab.Value() != MainUiModel::Tab::Nothing) {
    return context_->GetSharedObject<WindowsManager>()->OpenWindow(
        FindWindow(*context_, "ChapterStart", MarloZavuduUiWindows::ChapterStart), false);
  }
  ShowChapterStart();
}

void MarloLoadingGameState::OpenWaitingWave(int32_t chapterNumber) {
  // The stage's entry was paid at its first wave: the map's Play costs nothing more.
  context_->GetSharedObject<MarloDataProvider>()->SetPaidChapterEntry(chapterNumber);
  if (const auto map =
          context_->GetSharedObject<UIManager>()->TryGetElement<UIChaptersMapController>())
    map->closeAction = {this, &MarloLoadingGameState::PlayWaitingWave};
  ShowOrQueueChapterStart();
}

void MarloLoadingGameState::PlayWaitingWave() {
  context_->GetSharedObject<MarloDataProvider>()->SetPaidChapterEntry(0);
  context_->GetSharedObject<WindowsManager>()->CloseAll();
  OpenCountdown();
}

void MarloLoadingGameState::OpenForced(const char* techTitle, int32_t fallbackId) {
  context_->GetSharedObject<WindowsManager>()->OpenWindow(
      FindWindow(*context_, techTitle, fallbackId), true);
}

void MarloLoadingGameState::ShowChapterStart() {
  OpenForced("ChapterStart", MarloZavuduUiWindows::ChapterStart);
}

void MarloLoadingGameState::OpenHeroSelection() {
  // The back key there shows the map again, whose entry is paid; the wait goes on for a hero.
  if (const auto hero =
          context_->GetSharedObject<UIManager>()->TryGetElement<UIHeroSelectionController>())
    hero->backAction = {this, &MarloLoadingGameState::ShowChapterStart};
  OpenForced("HeroSelection", MarloZavuduUiWindows::HeroSelection);
}

bool MarloLoadingGameState::OfferTrialBefore(void (MarloLoadingGameState::*next)()) {
  // Asked once: whatever the answer, or a back press that closes the window, the wave goes on.
  if (std::exchange(trialOffered_, true)) return false;
  if (!PlayerLoadingGameState::OfferedTrialItem(*context_)) return false;
  const int32_t levelIndex =
      context_->GetSharedObject<LevelsProvider>()->GetActualLevel().levelIndex;
  if (context_->GetSharedObject<TryWeaponModel>()->TryGetWeaponChoice(levelIndex)) return false;
  // The player's mob is not there yet: a weapon tried now is put in his hands as he loads.
  afterTrial_ = next;
  context_->GetSharedObject<WindowsManager>()->OpenWindow(UITryWeaponController::kWindow);
  return true;
}

void MarloLoadingGameState::StartWithoutCountdown() {
  if (!OfferTrialBefore(&MarloLoadingGameState::StartWithoutCountdown)) Succeed();
}

void MarloLoadingGameState::CountContract(const LevelArgs& level) {
  const auto& models = *context_->GetSharedObject<ISharedModelManager>();
  if (WinLoseStatusTracker::OpensOnItsDefeat(level, models)) return Succeed();
  if (skipWaveCountdown_ || MarloDeveloperSettings::skipWaveCountdown) return Succeed();
  ShowCountdown();
}

void MarloLoadingGameState::OpenCountdown() {
  if (OfferTrialBefore(&MarloLoadingGameState::OpenCountdown)) return;
  ShowCountdown();
}

void MarloLoadingGameState::ShowCountdown() {
  if (const auto countdown =
          context_->GetSharedObject<UIManager>()->TryGetElement<UIWaveCountdownController>())
    countdown->closeAction = {this, &MarloLoadingGameState::Succeed};
  OpenForced("WaveCountdown", MarloZavuduUiWindows::WaveCountdown);
}

void MarloLoadingGameState::HandleHeroSelected(const SelectHeroCommand&) {
  // The wave goes in: the next entry to the map is paid for again.
  if (const auto marlo = context_->TryGetSharedObject<MarloDataProvider>())
    marlo->SetPaidChapterEntry(0);
  Succeed();
}

void MarloLoadingGameState::Succeed() {
  heroSelected_.Dispose();
  status_ = engine::TaskStatus::Success;
}

}  // namespace zavudu
