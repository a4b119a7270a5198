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
  /// Chooses the window due, if any; false when the level goes straight on.
  bool Choose();
  /// Opens the window that `Choose` chose, and marks its item told.
  void OpenChosen();
  /// The window opened is still the current one.
  bool WindowOpen() const;

 protected:
  void Initialize() override;

 private:
  void HandleLevelFinished();
  /// The item that the level unlocked, or else one chosen before whose window never came up; none
  /// whose window was shown before, nor one bought.
  InventoryItemModel* UnannouncedItem() const;
  static std::string AnnouncedKey(const InventoryItemModel& item);
  void OpenWindow(std::string_view techTitle);
  /// The ad of the buy-for-ad window was watched: the item is the player's, and its card shows.
  void GrantAdItem();

  bool won_ = false;
  LevelArgs level_;
  int32_t window_ = 0;
  InventoryItemModel* adItem_ = nullptr;
  /// The window that `Choose` chose, empty when none.
  std::string chosen_;
  /// The stored mark of the item that the chosen window tells of, set as it opens.
  std::string announced_;
};

/// Between a level and the next: opens what `LevelEndWindows` has once the result screen has gone,
/// and runs until the player's choice there leaves the level (`progress` Complete); a window
/// closed otherwise moves on to the next level. Succeeds at once when nothing is due.
class LevelEndWindowsGameState final : public GameStateBase {
 private:
  void Start() override;
  engine::TaskStatus OnUpdate() override;
  /// Fades the level's result screen out; true while it still shows.
  bool HideResultScreen();

  /// The window waits for the result screen to go.
  bool waiting_ = false;
  /// The result screen has been told to go.
  bool hiding_ = false;
};

}  // namespace zavudu
