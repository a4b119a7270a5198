#pragma once

#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

struct UIShootingHierarchy;
class UIManager;

/// "SHOOTING": the button bar of the shooting screen. Its settings button opens the game options;
/// the back key does the same when no window takes it and the button is in reach, which pauses the
/// battle. The admin buttons are for developer builds only.
class UIShootingController final : public UIElementController {
 public:
  explicit UIShootingController(UIShootingHierarchy& hierarchy);

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void HandleSettings();

  Ref<UIShootingHierarchy> hierarchy_;
  Ref<UIManager> uiManager_;
};

}  // namespace zavudu
