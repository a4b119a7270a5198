#pragma once

#include <map>
#include <optional>

#include "core/context/context_instance.h"
#include "meta/menu/main_ui_model.h"
#include "tables/ids/level_ids.h"

namespace zavudu {

/// What the menu returns to from a kind of level.
struct GameModeModel {
  /// The tab to show on the way back; none is the campaign.
  std::optional<MainUiModel::Tab> tab;
  /// The window to open after the return; 0 is none.
  int32_t windowId = 0;
  GameStateEnum state = GameStateEnum::None;
};

/// The game mode of each kind of level that a back button returns from to the campaign.
class GameStatesUiBridge final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Null when the kind of the level in play has no entry.
  const GameModeModel* Current();
  const GameModeModel* Find(GameStateEnum state) const;

  std::map<GameStateEnum, GameModeModel> map;

 protected:
  void Initialize() override;
};

}  // namespace zavudu
