#pragma once

#include <optional>

#include "core/events/subscription.h"
#include "engine/ui/graphics/ui_image.h"
#include "ui/battle/aim/ui_aim_base_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

class AutoRaycaster;

struct UIAimHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  /// The dark surround of the scope.
  Ref<engine::UiImage> darker;
  Ref<engine::Button> aimCancelButton;
};

/// "AIM_VIEW": the scope overlay. It follows the sight of the weapon in hand, which the shooting
/// code announces with `AimSightSetEvent`, and hands it on to the crosshair, the aim button and the
/// ammo display. The escape key or the cancel button lowers the scope.
class UIAimController final : public UIAimBaseController {
 public:
  explicit UIAimController(UIAimHierarchy& hierarchy);
  ~UIAimController() override;

  /// Replaces the whole overlay with that of `sight`.
  void ApplySight(const RowRef<AimSightEntry>& sight);

 protected:
  void OnSetContext() override;
  void OnSetAimMode() override;
  void OnUpdate() override;
  void OnDispose() override;

 private:
  void FollowShootingSight();
  void HandOn(const char* elementId);
  void ApplyMask();
  void Clear();
  void AimCancelClickHandler();

  Ref<UIAimHierarchy> hierarchy_;
  Ref<AutoRaycaster> autoRaycaster_;
  /// The darker image's sprite from before the sight's mask.
  std::optional<engine::Asset<engine::Sprite>> backup_;
  Subscription sightSet_;
};

}  // namespace zavudu
