#pragma once

#include "core/ownership.h"
#include "engine/behaviour/variables.h"
#include "gameplay/states/game_state_base.h"

namespace zavudu {

class CoverConfig;
class PlayerMobController;
class RunToPointController;

/// Switches on the follow camera of the run to the next cover point. Runs before
/// `RunToPointGameState`, which switches it off again.
class RunToPointSetCameraGameState final : public GameStateBase {
 private:
  void Start() override;
};

/// Walks the player mob to the next cover point on the navigation mesh; on arrival it turns to the
/// point's facing, ends the follow camera, moves the view there and brings the next wave.
class RunToPointGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override;

 private:
  void Start() override;
  engine::TaskStatus OnUpdate() override;
  void Arrive();

  /// The agent's turning speed while running.
  engine::SharedFloat angularSpeed_{720};
  /// Seconds of camera blend when the follow camera goes.
  engine::SharedFloat blendOff_{0.5f};
  Ref<CoverConfig> nextPoint_;
  Ref<PlayerMobController> player_;
  Ref<RunToPointController> runToPointController_;
};

}  // namespace zavudu
