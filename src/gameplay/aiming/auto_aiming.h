#pragma once

#include "core/context/context_instance.h"
#include "engine/math/vector.h"

namespace zavudu {

class MobController;
class MobsManager;

/// The target of a sight that aims by itself: each frame, the live target mob nearest to the
/// screen's centre whose head lies within `insideRadius` of it and can be seen from the camera. A
/// service of the level context, made when a sight has auto-aim.
class AutoAiming final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// The target's head in pixels from the screen's centre; (0, 0) without a target.
  engine::Vec2 targetScreenPosition{0, 0};
  /// The canvas's scale factor.
  float scale = 1;
  /// 360 pixels of the reference screen.
  float insideRadius = 360;
  /// 0 to 1: how far the scope's marker has come toward the target; written by the scope.
  float progress = 0;
  /// Where the shot ray goes, in pixels from the screen's centre; written by the scope each frame.
  engine::Vec2 aimPoint{0, 0};

 protected:
  void Initialize() override;

 private:
  void EngineUpdate();
  /// The head's offset from the centre, when the mob can be aimed at.
  std::optional<engine::Vec2> Offset(MobController& mob) const;

  Ref<MobsManager> mobsManager_;
};

}  // namespace zavudu
