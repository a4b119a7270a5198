#pragma once

#include <string>

#include "core/events/global_events_controller.h"
#include "model/levels/level_args.h"
#include "services/game_loaded_event.h"

// The bus events of a level's road, from the request of a level to its end. Each payload lives in
// the event's static fields, set just before it is raised.

namespace zavudu {

/// Asks for another kind of level; only `levelArgs.type` is read.
struct SetLevelEvent : GlobalEvent {
  static inline LevelArgs levelArgs{};
};

/// The level's scene has loaded; raised on the level context and all its parents.
struct SceneLoadedEvent : GlobalEvent {};

/// The player's mob and its view have loaded; raised on the level context.
struct PlayerLoadedEvent : GlobalEvent {};

/// Nothing fills it.
struct LevelStartedEventArgs {
  std::string Level;
};

/// The mobs have started; raised on the level context and its parents.
struct LevelStartedGlobalEvent : GlobalEvent {
  static inline LevelStartedEventArgs args{};
};

struct LevelFinishedEventArgs {
  /// Such as 003_05 for a campaign level.
  std::string StatisticsLevelName;
  bool IsWin = false;
  GameStateEnum LevelType = GameStateEnum::None;
  /// The level was the last of its chapter or contract.
  bool WasLastLevel = false;
};

/// The level has ended, once for each end; the payload stays readable until the next end.
struct LevelFinishedGlobalEvent : GlobalEvent {
  static inline LevelFinishedEventArgs args{};
};

/// Raised by the contracts list and the tree as the list is shown.
struct ContractsSelectedGlobalEvent : GlobalEvent {};

/// Nothing raises it.
struct CampaignStartedGlobalEvent : GlobalEvent {};

}  // namespace zavudu
