#pragma once

#include "engine/cameras/virtual_camera.h"

namespace engine {

/// Gives its object, and the `Camera` on it, the view of the live virtual camera, easing over
/// whenever another becomes live. The first one is cut to.
class CameraBrain final : public Component {
 public:
  void Fields(FieldList& fields) override { fields.Add("defaultBlendTime", defaultBlendTime_); }

  /// Scaled seconds; a blend keeps the time that it started with.
  float DefaultBlendTime() const { return defaultBlendTime_; }
  void SetDefaultBlendTime(float seconds) { defaultBlendTime_ = seconds; }

  /// As of the last frame; null when there was none.
  VirtualCamera* LiveCamera() const { return live_.Get(); }
  bool IsBlending() const { return blendElapsed_ < blendTime_; }

 private:
  friend class VirtualCameras;
  struct View {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 0;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Show(VirtualCamera* live, float seconds);

  float defaultBlendTime_ = 2;

  Ref<VirtualCamera> live_;
  /// Empty until something has been shown.
  std::optional<View> shown_;
  View blendFrom_;
  float blendTime_ = 0;
  float blendElapsed_ = 0;
};

}  // namespace engine
