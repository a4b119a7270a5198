#pragma once

#include <string>

#include "core/context/context_instance.h"
#include "gameplay/states/aiming_state.h"

namespace zavudu {

class InputModel;

/// The player's aim: whether the scope is up, how far it has zoomed in, and the post-shot lock that
/// holds it up. A level service, found by the game's states as their `IAimingState`. Times are
/// seconds of the scaled game clock.
class PlayerAimingController : public SharedObjectWithDisposeFlagCheck, public IAimingState {
 public:
  bool IsAiming() const override { return isAiming_; }
  void SetAllowAim(bool allow) override { SetAllowAiming(allow); }
  /// 0 (zoomed out) to 1 (fully aimed).
  float Progress() const { return progress_; }
  /// A touch is pressed.
  bool FingerState() const;

  /// A release is ignored while the lock runs.
  void SetUserAiming(bool aiming);
  void SetAllowAiming(bool allow);
  /// Raises `AimChangedEvent` when the aim goes on or off.
  void UpdateAiming();

  /// Written by the aim button; followed by `UpdateAiming`.
  bool userAiming_ = false;
  /// Written by the shooting controllers and the win/lose tracker; followed by `UpdateAiming`.
  bool allowAiming_ = true;
  /// Seconds the aim is held after a shot.
  float lockAimDuration = 0;
  float aimingDuration = 0;
  /// Below 0: as long as `aimingDuration`, read each frame.
  float aimingOutDuration = 0;

 protected:
  void Initialize() override;

 private:
  void EngineUpdate();
  void StepProgress(float deltaTime);
  void DropOnRelease();
  void StepLock(float deltaTime);
  void SetAiming(bool aiming);
  void DropAim();
  void PlaceHeroAnchor(const std::string& anchor);

  Ref<InputModel> inputModel_;
  bool isAiming_ = false;
  /// Set for the frame the aim went on, so that the press that started it is not yet read.
  bool sleep_ = false;
  float progress_ = 0;
};

}  // namespace zavudu
