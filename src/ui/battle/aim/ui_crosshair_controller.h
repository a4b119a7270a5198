#pragma once

#include "ui/battle/aim/ui_aim_base_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

/// Where the crosshair goes on the scope overlay.
struct UICrosshairHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList&) override {}
};

/// "AIM_CROSS": the sight's crosshair, grown toward "crosshair_aim_scale" as the scope zooms in.
class UICrosshairController final : public UIAimBaseController {
 public:
  explicit UICrosshairController(engine::SceneObject& transform);

  Ref<engine::UiImage> CrossHair() const { return crossHair_; }

 protected:
  void OnSetAimMode() override;
  void OnUpdate() override;

 private:
  Ref<engine::UiImage> crossHair_;
};

}  // namespace zavudu
