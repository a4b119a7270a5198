#pragma once

#include <string>

#include "core/context/context_instance.h"
#include "core/events/global_events_controller.h"
#include "core/registry/executor_addon.h"
#include "gameplay/states/game_state_base.h"
#include "gameplay/states/level_context.h"

// The hero line's services of a level. The selected hero carries his health into every level that
// he plays and out of it (`HeroLineApplies`); the windows are closed in the line's waves only, and
// contract, test and city levels, like a chapter without heroes, keep theirs.

namespace zavudu {

/// Raised by `SendLevelCompleteStatisticsGameState` on the context and its parents.
struct SendLevelCompleteStatisticsRequestedEvent : GlobalEvent {};

/// Closes every window once a wave's scene has loaded, and stores the hero's health when the level
/// ends.
class MarloLevelBridge final : public SharedObjectWithDisposeFlagCheck, public ILevelContextObject {
 protected:
  void Initialize() override;

 private:
  /// The level played is a wave of the hero line.
  bool IsHeroLine() const;
  void HandleSceneLoaded();
  void HandlePlayerLoaded();
  void HandleLevelFinished();

  /// The hero came in fallen to a level outside his waves, where he fights whole: his fall stands.
  bool cameFallen_ = false;
};

/// Times the level from its real beginning, when enemies first detect the player, and sends
/// "core_stage" when asked.
class MarloLevelStatisticsSender final : public SharedObjectWithDisposeFlagCheck,
                                         public ILevelContextObject {
 protected:
  void Initialize() override;

 private:
  /// The owned heroes of the level's chapter, with their stored levels and health.
  std::string ChapterHeroesJson() const;
  void HandlePlayerDetected();
  /// Starts the level's clock and takes its attempt number.
  void Begin();
  void HandleLevelFinished();
  void Send();

  int32_t startTimestamp_ = 0;
  int32_t stageLength_ = 0;
  std::string heroesJson_;
  int32_t attempt_ = 0;
};

/// Lends heroes for a trial run.
class HeroTryController final : public SharedObject, public ILevelContextObject {
 public:
  bool CanTry(int32_t heroId) const;
  void Try(int32_t heroId);
};

/// Registers the line's lasting services each time "Permanent" is built.
class MarloExecutorAddon final : public ExecutorAddon {
 public:
  void Execute(Context& permanent) override;
};

/// Asks for the level's "core_stage" event; succeeds at once.
class SendLevelCompleteStatisticsGameState final : public GameStateBase {
 private:
  void Start() override;
};

/// What the line's screens keep between levels. A service of "Permanent".
class MarloDataProvider final : public SharedObject {
 public:
  /// The lost level index + 1, stored by the level-failed screen; 0 when none.
  int32_t LostStageProgress = 0;
  /// The chapter whose entry the chapters map has been paid for, by energy or an ad, and whose
  /// wave has not started since; 0 when none. The loading state clears it once a hero goes in.
  /// Kept in the player's save, so that a relaunch before the wave does not charge it again.
  int32_t PaidChapterEntry() const;
  void SetPaidChapterEntry(int32_t chapterNumber);
  /// Set while the player is away from the campaign in a level of another kind (the city, a
  /// contract): the wave that he comes back to waits on the chapters map for his Play.
  bool AwayFromCampaign = false;
  /// The item row of the gun that the last level's start hint named; 0 before the first.
  int32_t HintedWeapon = 0;
};

}  // namespace zavudu
