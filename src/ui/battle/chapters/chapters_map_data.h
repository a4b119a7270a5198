#pragma once

#include <cstdint>

#include "content/rows/row_ref.h"

namespace zavudu {

struct ChaptersEntry;

enum class ChapterMapStatus : int32_t { None = 0, Passed = 1, Current = 2, Future = 3 };

/// One row of the chapters map.
struct ChaptersMapScrollData {
  /// From 1, not looped.
  int32_t chapterNumber = 0;
  /// The looped chapter row of that number.
  RowRef<ChaptersEntry> chapter;
  ChapterMapStatus status = ChapterMapStatus::None;
  bool selected = false;
  /// The final row of the list.
  bool isLast = false;
};

/// Passed before the current chapter, Current at it, Future after it.
inline ChapterMapStatus GetChapterStatus(int32_t chapterNumber, int32_t currentChapter) {
  if (chapterNumber == currentChapter) return ChapterMapStatus::Current;
  return chapterNumber > currentChapter ? ChapterMapStatus::Future : ChapterMapStatus::Passed;
}

}  // namespace zavudu
