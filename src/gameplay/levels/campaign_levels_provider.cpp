/*
 * Turns a count of completed levels into the chapter, level and scene to play. `OnInit` numbers
 * the content's chapters and levels, and later lookups rely on those numbers. The count is read
 * from the shared model when it is needed, then passes through `GetAbsoluteLevelArgs` to
 * `GetCampaignLevelArgs`, which fills the `LevelArgs`. The debug methods change the count through
 * a shared command and then reset the level.
 */
#include "gameplay/levels/campaign_levels_provider.h"

#include <algorithm>

#include "content/store/content.h"
#include "foundation/text/format.h"
#include "gameplay/levels/free_text.h"
#include "model/commands/shared_commands_manager.h"
#include "model/levels/level_commands.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/chapter_tables.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {

namespace {

// Pads on the left and never cuts: 5 at three digits gives "005", while 1234 stays "1234".
std::string Padded(int32_t value, size_t digits) {
  std::string text = std::to_string(value);
  if (text.size() < digits) text.insert(0, digits - text.size(), '0');
  return text;
}

}  // namespace

// Writes the indexes into the content rows themselves, so other readers of those rows see them
// too. `globalIndex` runs on across chapters: if the first chapter has 3 levels, the second
// chapter's first level gets index 0 and globalIndex 3. Without content the chapter list stays
// empty.
void CampaignLevelsProvider::OnInit() {
  sharedModel_ = GetSharedObject<ISharedModelManager>();
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return;
  int32_t globalIndex = 0;
  for (const RowRef<ChaptersEntry>& chapter : content->GetMap<ChaptersEntry>()) {
    // Taken before the push, so it equals the chapter's place in `sortedChapters_`; the lookup by
    // level row depends on that.
    chapter->index = static_cast<int32_t>(sortedChapters_.size());
    sortedChapters_.push_back(chapter);
    int32_t index = 0;
    for (const RowRef<ChapterLevelsEntry>& level : chapter->Levels) {
      level->index = index++;
      level->globalIndex = globalIndex++;
    }
  }
}

int32_t CampaignLevelsProvider::TotalLevelsComplete() const {
  return sharedModel_->GetNode<ZavuduCampaignSharedModel>()->TotalLevelsComplete();
}

LevelArgs CampaignLevelsProvider::GetLevelWithOffset(int32_t offset) {
  return GetAbsoluteLevelArgs(TotalLevelsComplete() + offset);
}

LevelArgs CampaignLevelsProvider::GetAbsoluteLevelArgs(int32_t totalLevels) {
  const CampaignProgress progress =
      LevelsSharedHelper::GetAbsoluteCampaignProgress(*context->FindContent(), totalLevels);
  return GetCampaignLevelArgs(progress.chapter, progress.level, progress.loopChapter);
}

// `chapterIndex` picks the rows and `loopCount` gives the chapter number, so the two may differ.
// With 10 chapters, chapterIndex 4 and loopCount 12 give the fifth chapter's level, numbered as
// chapter 13 and marked as looped.
LevelArgs CampaignLevelsProvider::GetCampaignLevelArgs(int32_t chapterIndex, int32_t levelIndex,
                                                       int32_t loopCount) {
  LevelArgs args;
  args.type = GameStateEnum::Campaign;
  // Must come before the clamp, whose upper bound would be -1, below its lower one, which
  // `std::clamp` does not allow. Only the type is filled then.
  if (sortedChapters_.empty()) return args;
  chapterIndex = std::clamp(chapterIndex, 0, static_cast<int32_t>(sortedChapters_.size()) - 1);
  const ChaptersEntry& chapter = *sortedChapters_[chapterIndex];
  const int32_t count = chapter.Levels.Count();
  // The inner maximum keeps the upper bound at 0 for a chapter without levels; such a chapter
  // yields level index 0 and no scene.
  levelIndex = std::clamp(levelIndex, 0, std::max(count - 1, 0));
  if (count > 0) {
    args.chapterLevel = chapter.Levels[levelIndex];
    args.sceneEntry = args.chapterLevel->LevelScene.Entry();
  }
  args.chapterNumber = loopCount + 1;
  args.levelIndex = levelIndex;
  args.totalLevels = count;
  // Packs the chapter number from bit 0, the debug seed from bit 10 and the scene id from bit 21.
  // Chapter 3, seed 2 and scene id 1 give 3 + 2048 + 2097152 = 2099203. The shifts are unsigned so
  // that a large id drops its top bits instead of overflowing a signed number.
  args.hash = static_cast<int32_t>(static_cast<uint32_t>(args.chapterNumber) |
                                   (static_cast<uint32_t>(args.sceneEntry.Id()) << 21) |
                                   (static_cast<uint32_t>(debugRandomSeed) << 10));
  args.looped = loopCount >= static_cast<int32_t>(sortedChapters_.size());
  // Adds up the levels of the chapters before this one: after chapters of 3 and 4 levels, level
  // index 2 becomes 9. It goes by the clamped chapter index, so a repeated chapter gets the same
  // numbers as the first time round.
  for (int32_t i = 0; i < chapterIndex; ++i)
    args.globalLevelIndex += sortedChapters_[i]->Levels.Count();
  args.globalLevelIndex += levelIndex;
  return args;
}

LevelArgs CampaignLevelsProvider::GetCampaignLevelArgs(const ChapterLevelsEntry& row) {
  const int32_t chapterIndex = row.Chapter ? row.Chapter->index : 0;
  // The chapter's own index also serves as the loop count, so the row is numbered as on the first
  // pass and is not marked as looped. A row without a chapter counts as one of the first chapter.
  return GetCampaignLevelArgs(chapterIndex, row.index, chapterIndex);
}

std::string CampaignLevelsProvider::GetTitle(const LevelArgs& level) {
  return FreeText("UI_LevelStage") + " " + GetNumberTitle(level, "-");
}

std::string CampaignLevelsProvider::GetNumberTitle(const LevelArgs& level,
                                                   std::string_view divider) {
  return std::to_string(level.chapterNumber) + std::string(divider) +
         std::to_string(level.levelIndex + 1);
}

std::string CampaignLevelsProvider::GetNumberTitle(const ChapterLevelsEntry& row,
                                                   std::string_view divider) const {
  const int32_t chapterIndex = row.Chapter ? row.Chapter->index : 0;
  return std::to_string(chapterIndex + 1) + std::string(divider) + std::to_string(row.index + 1);
}

std::string CampaignLevelsProvider::GetStatisticsTitle(const LevelArgs& level) {
  return Padded(level.chapterNumber, 3) + "_" + Padded(level.levelIndex + 1, 2);
}

ContentLink<SpritesEntry> CampaignLevelsProvider::GetBackground(bool win) {
  const std::shared_ptr<Content> content = context->FindContent();
  const RowRef<ZavuduUiSettingsEntry> settings =
      content ? content->GetSettings<ZavuduUiSettingsEntry>() : nullptr;
  if (!settings) return {};
  return win ? settings->CampaignWinBackground : settings->CampaignDefeatBackground;
}

// `levels` is a difference, not a target, and may be negative.
void CampaignLevelsProvider::ChangeLevel(int32_t levels) {
  DebugChangeLevelCommand command;
  command.levelType = static_cast<int32_t>(GameStateEnum::Campaign);
  command.addLevels = levels;
  GetSharedObject<ISharedCommandsManager>()->Add(std::move(command));
}

void CampaignLevelsProvider::DebugSetNextLevel() {
  // The change comes before the reset, because the reset asks for the actual level, which is
  // worked out from the completed count.
  ChangeLevel(1);
  ResetLevelDebug();
}

void CampaignLevelsProvider::DebugSetPreviousLevel() {
  ChangeLevel(-1);
  ResetLevelDebug();
}

void CampaignLevelsProvider::SetLevelsComplete(Context& permanent, int32_t target) {
  if (target < 0) return;
  const Ref<CampaignLevelsProvider> provider = permanent.GetSharedObject<CampaignLevelsProvider>();
  // Turns the absolute target into a difference: with 12 levels complete, a target of 10 sends -2.
  // The level is reset even when the difference is 0.
  provider->ChangeLevel(target - provider->TotalLevelsComplete());
  provider->ResetLevel();
}

}  // namespace zavudu
