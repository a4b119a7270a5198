#pragma once

#include "engine/behaviour/behaviour_task.h"
#include "gameplay/states/game_state_base.h"
#include "gameplay/states/game_state_conditions.h"
#include "meta/city/city_enums.h"

// The tasks that the game-state tree and the train's tree run in a city.

namespace zavudu {

using CityStateSharedVariable = engine::SharedVariable<CityState>;

/// Success when "variable" and "compareTo" hold the same state.
class CompareCityState final : public CompareVariable<CityState> {};

/// One phase of a building's level-up, by "phase": 1 flies to the building, 2 shows its new
/// level, 3 flies back, 4 returns the targets to normal. Succeeds at once.
class BuildGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("phase", phase_); }

 private:
  void Start() override;

  engine::SharedVariable<int> phase_;
};

/// Shows the album after a completed city, and runs until it is closed.
class OpenAlbumGameState final : public GameStateBase {
 private:
  void Start() override;
  void AlbumClosedHandler() { status_ = engine::TaskStatus::Success; }
};

/// Collects what is left in the income bag and waits "waitTime" seconds when it paid; however it
/// ends, the city state becomes Leaving.
class TryCollectIncomeGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Require("waitTime", waitTime_); }

 private:
  void Start() override;
  engine::TaskStatus OnUpdate() override;
  void OnEnd() override;

  engine::SharedVariable<float> waitTime_;
  float start_ = 0;
};

/// Raises `TrainArrivedGlobalEvent` on the root and all its children; succeeds at once.
class InvokeTrainArrivedEvent final : public engine::BehaviourTask {
 private:
  void OnStart() override;
};

}  // namespace zavudu
