#pragma once

#include <string>

#include "core/context/context_instance.h"
#include "gameplay/states/game_state_base.h"
#include "gameplay/states/level_context.h"
#include "model/levels/level_args.h"

namespace zavudu {

/// What follows a won campaign level once its reward is claimed: the window of the item that the
/// level unlocked (bought in the inventory, or for an ad when the item is sold for ads), else an
/// invitation to a meta feature. An invitation that meets an item waits for the next level. An item
/// that the ad gave is then announced by its card ("NEW_ITEM_WINDOW"). Made in every level.
class InventoryItemModel;

class LevelEndWindows final : public SharedObjectWithDisposeFlagCheck, public ILevelContextObject {
 public:
  /// Opens the window due, if any; false when the level goes straight on.
  bool TryOpen();
  /// The window opened is still the current one.
  bool WindowOpen() const;

 protected:
  void Initialize() override;

 private:
  void HandleLevelFinished();
  /// The item that the level unlocked, unless its window was shown before; marks it shown.
  InventoryItemModel* UnannouncedItem() const;
  static std::string AnnouncedKey(const InventoryItemModel& item);
  void OpenWindow(std::string_view techTitle);
  /// The ad of the buy-for-ad window was watched: the item is the player's, and its card shows.
  void GrantAdItem();

  bool won_ = false;
  LevelArgs level_;
  int32_t window_ = 0;
  InventoryItemModel* adItem_ = nullptr;
};

/// Between a level and the next: opens what `LevelEndWindows` has, and runs until the player's
/// choice there leaves the level (`progress` Complete); a window closed otherwise moves on to the
/// next level. Succeeds at once when nothing is due.
class LevelEndWindowsGameState final : public GameStateBase {
 private:
  void Start() override;
  engine::TaskStatus OnUpdate() override;
};

}  // namespace zavudu
