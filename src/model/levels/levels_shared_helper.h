#pragma once

#include "tables/row_types.h"

namespace zavudu {

class Content;
class Context;
class ISharedModelManager;

/// The next level of the campaign.
struct CampaignProgress {
  bool operator==(const CampaignProgress&) const = default;

  /// The index of its chapter, in the order of the content file.
  int32_t chapter = 0;
  /// Its index in that chapter.
  int32_t level = 0;
  /// Chapters completed, repeats included.
  int32_t loopChapter = 0;
};

/// The campaign never ends: after its last chapter it goes on at `LoopedStartChapter`.
namespace LevelsSharedHelper {

/// Where a player stands who has completed `totalLevels`; all zero without chapters.
CampaignProgress GetAbsoluteCampaignProgress(const Content& content, int32_t totalLevels);

/// The most campaign levels that the player has ever had complete. What this count unlocks stays
/// unlocked when a lost stage sends the player back to its first level.
int32_t LevelsReached(ISharedModelManager& manager);

/// The chapter played as number `chapterNumber`, from 1. Empty below 1, and without chapters.
RowRef<ChaptersEntry> GetLoopedChapter(const Context& context, int32_t chapterNumber);

}  // namespace LevelsSharedHelper

}  // namespace zavudu
