#pragma once

#include <memory>

#include "gameplay/states/game_state_base.h"
#include "services/review/rate_app.h"

// The states that end a level.

namespace zavudu {

namespace LevelCompleteUtils {

/// Pays the level: the collected reward plus the provider's own, announced by
/// `LevelFinishedGlobalEvent` on the context and its parents and handed to the model as a
/// `CompleteLevelCommand`. A lost level without `rewardOnFail` ends with nothing of that; the
/// answer is whether the event was raised.
bool EndLevel(Context& context, bool win);

/// Fills the event's payload for the actual level, and raises it on the context and its parents.
void RaiseLevelFinished(Context& context, bool win);

}  // namespace LevelCompleteUtils

/// Ends a won level, asks for the app review at `rateAppLevel` and preloads after 0.5 s.
class WinGameState final : public GameStateBase {
 private:
  void Start() override;
  void RequestReview();

  /// Kept while the platform's review flow may still answer.
  std::unique_ptr<IRateAppPlatform> review_;
};

/// Ends a lost level; every defeat raises `LevelFinishedGlobalEvent` exactly once.
class DefeatGameState final : public GameStateBase {
 private:
  void Start() override;
};

/// Plays the player's death 0.2 s after it starts.
class PlayerKillGameState final : public GameStateBase {
 private:
  void Start() override;
};

}  // namespace zavudu
