/*
 * Turns a total of won levels into a place in the campaign, and a chapter number into its row.
 * Both go through `ChapterCycle`, which runs through the content's chapters once and then repeats
 * them from `loopStart_` on. The cycle is built anew from the content in each of these calls.
 */
#include "model/levels/levels_shared_helper.h"

#include <algorithm>

#include "content/store/content.h"
#include "core/context/context.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/chapter_tables.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu::LevelsSharedHelper {
namespace {

/// The chapters as the endless row in which they are played.
class ChapterCycle {
 public:
  explicit ChapterCycle(const Content& content) {
    for (const auto chapter : content.GetMap<ChaptersEntry>()) chapters_.push_back(chapter);
    const auto settings = content.GetSettings<ZavuduSharedSettingsEntry>();
    // The clamp keeps the divisor in `IndexAfter` at 1 or more. Without settings the loop starts
    // at the first chapter.
    if (settings && !Empty()) loopStart_ = std::clamp(settings->LoopedStartChapter, 0, Count() - 1);
  }

  bool Empty() const { return chapters_.empty(); }

  int32_t IndexAfter(int32_t completedChapters) const {
    if (completedChapters < Count()) return completedChapters;
    // With 5 chapters and a loop start of 2, completed counts 5, 6, 7 and 8 give indexes 2, 3, 4
    // and 2.
    return loopStart_ + (completedChapters - Count()) % (Count() - loopStart_);
  }

  const RowRef<ChaptersEntry>& ChapterAfter(int32_t completedChapters) const {
    return chapters_[IndexAfter(completedChapters)];
  }

 private:
  int32_t Count() const { return static_cast<int32_t>(chapters_.size()); }

  std::vector<RowRef<ChaptersEntry>> chapters_;
  int32_t loopStart_ = 0;
};

}  // namespace

CampaignProgress GetAbsoluteCampaignProgress(const Content& content, int32_t totalLevels) {
  const ChapterCycle cycle(content);
  if (totalLevels < 1 || cycle.Empty()) return {};
  // Ends because each pass takes off at least 1. With lengths 3 and 4, a total of 5 leaves 2 wins
  // in the second chapter, and a total of 3 is level 0 of it.
  for (int32_t completed = 0, level = totalLevels;; ++completed) {
    // A chapter without levels still takes one win to pass.
    const int32_t length = std::max(1, cycle.ChapterAfter(completed)->Levels.Count());
    if (level < length) return {cycle.IndexAfter(completed), level, completed};
    level -= length;
  }
}

RowRef<ChaptersEntry> GetLoopedChapter(const Context& context, int32_t chapterNumber) {
  const ChapterCycle cycle(*context.content);
  if (chapterNumber < 1 || cycle.Empty()) return {};
  return cycle.ChapterAfter(chapterNumber - 1);
}

int32_t LevelsReached(ISharedModelManager& manager) {
  const auto campaign = manager.GetNode<ZavuduCampaignSharedModel>();
  // The larger counter wins, so the result holds when `TotalLevelsComplete` drops below the
  // maximum.
  return std::max(campaign->TotalLevelsComplete(), campaign->MaxLevelsComplete());
}

}  // namespace zavudu::LevelsSharedHelper
