#pragma once

#include <vector>

#include "gameplay/levels/levels_provider.h"

namespace zavudu {

/// Walks through every level scene in `Index` order; it serves level types without a provider of
/// their own (None and Test).
class TestLevelsProvider final : public LevelsProvider {
 public:
  /// Process-wide, 0 at start.
  static inline int32_t CurrentIndex = 0;

  /// Empty.
  std::string GetTitle(const LevelArgs&) override { return {}; }
  std::string GetNumberTitle(const LevelArgs&, std::string_view) override { return {}; }
  /// Moves `CurrentIndex` by `offset`, wrapping around the scenes both ways.
  LevelArgs GetLevelWithOffset(int32_t offset) override;
  void DebugSetNextLevel() override;
  void DebugSetPreviousLevel() override;

 protected:
  void OnInit() override;

 private:
  std::vector<RowRef<LevelSceneEntry>> sortedLevels_;
};

}  // namespace zavudu
