/*
 * Closes a level that was won or lost, and plays the player's death. EndLevel works out the
 * reward, shows it, raises the finish event and last hands the model a command; the win and defeat
 * states call it as they start. Delayed work is left to timer callbacks, which do not hold the
 * states up.
 */
#include "gameplay/states/end_states.h"

#include "content/store/content.h"
#include "core/registry/assembly_scanner.h"
#include "core/time/engine_timer_manager.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/states/level_context.h"
#include "gameplay/states/level_events.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "services/review/rate_app.h"

namespace zavudu {

void LevelCompleteUtils::RaiseLevelFinished(Context& context, bool win) {
  const Ref<LevelsProvider> provider = context.GetSharedObject<LevelsProvider>();
  const LevelArgs level = provider->GetActualLevel();
  // The payload lives in the event's static args, so it must be filled before the event is raised.
  LevelFinishedGlobalEvent::args = {.StatisticsLevelName = provider->GetStatisticsTitle(level),
                                    .IsWin = win,
                                    .LevelType = level.type,
                                    .WasLastLevel = provider->isLastLevel};
  context.InvokeEventInParents<LevelFinishedGlobalEvent>();
}

bool LevelCompleteUtils::EndLevel(Context& context, bool win) {
  const Ref<LevelsProvider> provider = context.GetSharedObject<LevelsProvider>();
  const LevelArgs level = provider->GetActualLevel();
  if (!win && !level.rewardOnFail) return false;
  // The fixed reward is kept with the collected one: once the command has advanced the progress,
  // the provider no longer knows it, and the result screen still shows it.
  const Ref<LevelRewardsManager> rewards = context.GetSharedObject<LevelRewardsManager>();
  // Set before the total is read, so that the total includes it; a level with no reward of its own
  // sets an empty batch.
  rewards->SetFixedReward(provider->GetRewardForLevel().value_or(MoneyBatch{}));
  MoneyBatch reward = rewards->GetLevelReward();
  if (const std::unique_ptr<ILevelWiring> wiring = FindLevelWiring(context)) {
    wiring->ShowHeaderWidgets(context, reward);
  }
  // Raised before the command is added, while the provider still answers for the level that has
  // just ended.
  RaiseLevelFinished(context, win);
  CompleteLevelCommand command;
  command.LevelArgs = level;
  command.Reward = std::move(reward);
  command.Win = win;
  context.GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
  return true;
}

void WinGameState::Start() {
  LevelCompleteUtils::EndLevel(*context_, true);
  RequestReview();
  const Ref<LevelsProvider> provider = context_->GetSharedObject<LevelsProvider>();
  // The callback captures the provider and not this state, which may have ended by then.
  context_->GetSharedObject<EngineTimerManager>()->SetTimer(0.5f)->Subscribe(
      provider.Get(), [provider] { provider->PreloadLevel(); });
}

void WinGameState::RequestReview() {
  const std::shared_ptr<Content> content = context_->FindContent();
  const auto settings = content ? content->TryGetSettings<ZavuduGameMainSettingsEntry>() : nullptr;
  if (!settings) return;
  const auto campaign =
      context_->GetSharedObject<ISharedModelManager>()->GetNode<ZavuduCampaignSharedModel>();
  // The test is for equality: with a setting of 5, a total of 5 asks, while 4 or 6 does not.
  if (settings->rateAppLevel != campaign->TotalLevelsComplete()) return;
  for (const auto& [key, type] :
       context_->assemblyScanner->GetTypesMapByNameSafe<IRateAppPlatform>()) {
    // Returning inside the loop means that one platform at most is asked, the first in the map.
    review_ = type.Create();
    return review_->RequestReview(*context_);
  }
}

void DefeatGameState::Start() {
  // False means that EndLevel left before raising the event, so it is raised here without any
  // reward or command.
  if (!LevelCompleteUtils::EndLevel(*context_, false)) {
    LevelCompleteUtils::RaiseLevelFinished(*context_, false);
  }
}

void PlayerKillGameState::Start() {
  Ref<Context> level = context_;
  // The wiring is made when the timer fires, from the captured context rather than through this
  // state.
  context_->GetSharedObject<EngineTimerManager>()->SetTimer(0.2f)->Subscribe(level.Get(), [level] {
    if (const std::unique_ptr<ILevelWiring> wiring = MakeLevelWiring(*level)) {
      wiring->PlayPlayerDeath(*level);
    }
  });
}

}  // namespace zavudu
