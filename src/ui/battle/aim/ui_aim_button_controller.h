#pragma once

#include "ui/battle/aim/ui_aim_base_controller.h"

namespace zavudu {

struct UIAimButtonHierarchy;

/// "AIM_BUTTON": the hold button that raises the scope. Each sight may bring its own icon.
class UIAimButtonController final : public UIAimBaseController {
 public:
  explicit UIAimButtonController(UIAimButtonHierarchy& hierarchy);

 protected:
  void OnSetAimMode() override;

 private:
  void HandleDown();
  /// Unseen while the scope is up, whole otherwise.
  void HandleAimChanged();

  Ref<UIAimButtonHierarchy> hierarchy_;
};

}  // namespace zavudu
