#pragma once

#include <cstdint>

#include "gameplay/states/game_state_enums.h"

namespace zavudu {

class Context;

/// The contract that was in play when "Permanent" is rebuilt (a new language, newer content), so
/// that the rebuilt game goes back to it, at the wave its save holds, as it goes back to the
/// campaign's stage; without it the new game-state tree starts on the campaign.
struct ResumedLevel {
  GameStateEnum type = GameStateEnum::Campaign;
  int32_t contractSlot = 0;

  /// What the game-state tree of `permanent` plays or is about to play.
  static ResumedLevel Of(Context& permanent);
  /// Once the new `permanent` has loaded its save, makes this contract the one to play; a contract
  /// that the day's new contracts or the new content no longer hold, or that is complete, leaves
  /// the campaign in its place.
  void ResumeOnLoad(Context& permanent) const;
};

}  // namespace zavudu
