/*
 * Applies the outcome of a level to the shared model: money, progress and the hero reset at the
 * end of a chapter. Progress goes through the levels provider of the game state in question, not
 * straight into the campaign node. After a win the registered extensions run, and one of them
 * makes the chapter reset.
 */
#include "model/levels/level_commands.h"

#include "core/registry/assembly_scanner_utils.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/levels/levels_shared_helper.h"
#include "model/levels/shared_levels_provider.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/campaign_models.h"

namespace zavudu {
namespace {

CampaignProgress CurrentProgress(const ISharedCommandController& controller) {
  const auto campaign = controller.Manager().GetNode<ZavuduCampaignSharedModel>();
  return LevelsSharedHelper::GetAbsoluteCampaignProgress(controller.GetContent(),
                                                         campaign->TotalLevelsComplete());
}

void AddProgress(ISharedCommandController& controller, const LevelArgs& args, int32_t levels) {
  const auto provider = SharedLevelsProvider::GetProvider(controller.GetContext(), args.type);
  // A game state without a provider counts no progress, and nothing is reported.
  if (provider) provider->AddProgress(controller, args, levels);
}

}  // namespace

void CompleteLevelCommandController::Execute() {
  MoneySharedHelper::AddMoney(Manager(), command.Reward);
  if (!command.Win) return;
  AddProgress(*this, command.LevelArgs, 1);
  const IAssemblyScanner& scanner = *GetContext().assemblyScanner;
  for (const auto& extension :
       AssemblyScannerUtils::CreateInstances<ICompleteLevelCommandExtension>(scanner)) {
    extension->Execute(*this);
  }
}

void MarloCompleteLevelCommandExtension::Execute(CompleteLevelCommandController& controller) {
  const LevelArgs& level = controller.command.LevelArgs;
  // Judged by the arguments of the level just played, so the progress already added doesn't
  // matter. With 5 levels it holds at index 4.
  if (level.type == GameStateEnum::Campaign && level.isLastLevel()) {
    MobsSharedUtils::ResetModelOnChapterChange(controller.Manager());
  }
}

void ContinueAfterFailCommandController::Execute() { MobsSharedUtils::NewAttempt(Manager()); }

void LoseProgressCommandController::Execute() {
  MoneySharedHelper::AddMoney(Manager(), command.Reward);
  // Takes back the wins inside the current chapter only: 3 levels into it, -3 is added, and
  // earlier chapters stay complete.
  AddProgress(*this, {.type = GameStateEnum::Campaign}, -CurrentProgress(*this).level);
  MobsSharedUtils::ResetModelOnChapterChange(Manager());
}

void SetPaidChapterEntryCommandController::Execute() {
  Manager().GetNode<ZavuduCampaignSharedModel>()->SetPaidChapterEntry(command.chapterNumber);
}

void DebugChangeLevelCommandController::Execute() {
  // Must be read before the progress changes, to be compared with the chapter afterwards. Heroes
  // are reset only if the two differ, whether the change went forwards or back.
  const int32_t chapter = CurrentProgress(*this).chapter;
  const auto type = static_cast<GameStateEnum>(command.levelType);
  AddProgress(*this, {.type = type, .contractIndex = command.contractIndex}, command.addLevels);
  if (CurrentProgress(*this).chapter != chapter)
    MobsSharedUtils::ResetModelOnChapterChange(Manager());
}

}  // namespace zavudu
