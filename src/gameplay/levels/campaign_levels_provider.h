#pragma once

#include <vector>

#include "gameplay/levels/levels_provider.h"
#include "model/levels/levels_shared_helper.h"

namespace zavudu {

class ISharedModelManager;

/// The campaign: chapters of levels, going on at `LoopedStartChapter` after the last one. It keeps
/// no progress of its own, so a completed level changes its answers at once. Registered under 1.
class CampaignLevelsProvider final : public LevelsProvider {
 public:
  std::string GetTitle(const LevelArgs& level) override;
  /// Chapter number, divider, level index + 1.
  std::string GetNumberTitle(const LevelArgs& level, std::string_view divider) override;
  /// Of the row's own chapter and place, from 1.
  std::string GetNumberTitle(const ChapterLevelsEntry& row, std::string_view divider) const;
  /// "{0:D3}_{1:D2}", such as 003_05.
  std::string GetStatisticsTitle(const LevelArgs& level) override;
  LevelArgs GetLevelWithOffset(int32_t offset) override;
  ContentLink<SpritesEntry> GetBackground(bool win) override;
  void DebugSetNextLevel() override;
  void DebugSetPreviousLevel() override;

  /// The level that a player who has completed `totalLevels` plays.
  LevelArgs GetAbsoluteLevelArgs(int32_t totalLevels);
  /// Indexes beyond the chapters or the chapter's levels are lowered to the last.
  LevelArgs GetCampaignLevelArgs(int32_t chapterIndex, int32_t levelIndex, int32_t loopCount);
  LevelArgs GetCampaignLevelArgs(const ChapterLevelsEntry& row);

  /// A developer method: completes or un-completes levels up to `target`; negative does nothing.
  static void SetLevelsComplete(Context& permanent, int32_t target);

  const std::vector<RowRef<ChaptersEntry>>& SortedChapters() const { return sortedChapters_; }

 protected:
  void OnInit() override;

 private:
  void ChangeLevel(int32_t levels);
  int32_t TotalLevelsComplete() const;

  std::vector<RowRef<ChaptersEntry>> sortedChapters_;
  Ref<ISharedModelManager> sharedModel_;
};

}  // namespace zavudu
