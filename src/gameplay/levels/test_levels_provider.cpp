/*
 * Serves level scenes from a sorted list by a position kept in the static `CurrentIndex`. The
 * debug methods shift that index without wrapping it; the reset that follows asks for the actual
 * level, and this lookup brings the index back into range.
 */
#include "gameplay/levels/test_levels_provider.h"

#include <algorithm>

#include "content/store/content.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

void TestLevelsProvider::OnInit() {
  const std::shared_ptr<Content> content = context->FindContent();
  if (!content) return;
  for (const RowRef<LevelSceneEntry>& row : content->GetMap<LevelSceneEntry>()) {
    sortedLevels_.push_back(row);
  }
  // The stable sort keeps rows with equal `Index` in content order.
  std::stable_sort(sortedLevels_.begin(), sortedLevels_.end(),
                   [](const auto& a, const auto& b) { return a->Index < b->Index; });
}

LevelArgs TestLevelsProvider::GetLevelWithOffset(int32_t offset) {
  LevelArgs args;
  args.type = GameStateEnum::Test;
  args.hash = debugRandomSeed;
  const int32_t count = static_cast<int32_t>(sortedLevels_.size());
  if (count == 0) return args;
  // The remainder of a negative number is negative in C++, hence the added count: with 5 scenes,
  // index 0 and offset -1 give -1, then 4.
  const int32_t position = ((CurrentIndex + offset) % count + count) % count;
  CurrentIndex = position;
  args.sceneEntry = sortedLevels_[position];
  args.levelIndex = position;
  return args;
}

void TestLevelsProvider::DebugSetNextLevel() {
  ++CurrentIndex;
  ResetLevelDebug();
}

void TestLevelsProvider::DebugSetPreviousLevel() {
  --CurrentIndex;
  ResetLevelDebug();
}

}  // namespace zavudu
