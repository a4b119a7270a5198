#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace engine {
class Control;
}

namespace zavudu::drive {

class DriveSession;

/// A bot's finger on the aim button: it holds the button past the zoom-in, drags the view onto
/// the first live enemy in front of the camera, and lifts to fire.
class BotAim {
 public:
  /// One shot, and the frames for the weapon to recover. False when the button cannot be reached.
  bool Fire(DriveSession& session, const engine::Control& aimButton);

  int Shots() const { return shots_; }
  /// Held frames in which an enemy was in view.
  int AimedFrames() const { return aimedFrames_; }

 private:
  int shots_ = 0;
  int aimedFrames_ = 0;
};

/// The first live enemy's chest, in screen pixels from the screen's centre; none when no enemy is
/// in front of the camera.
std::optional<engine::Vec2> EnemyOffset(DriveSession& session);

/// Takes the consent screen once it is up; true once it has been taken or was not asked for.
bool TryConsent(DriveSession& session);

}  // namespace zavudu::drive
