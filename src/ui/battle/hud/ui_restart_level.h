#pragma once

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

/// "RESTART_LEVEL_BUTTON": the shooting panel's restart button, which opens the restart window.
class UIRestartButtonController final : public UIElementController {
 public:
  explicit UIRestartButtonController(engine::Button& button);

 protected:
  void OnInit() override;

 private:
  void HandleClick();

  Ref<engine::Button> button_;
};

struct UIRestartLevelWidnowHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Text> description;
  Ref<UILabeledButton> confirmButton;
  Ref<UILabeledButton> cancelButton;
  Ref<CloseButtonHierarchy> closeButton;
};

/// "RESTART_LEVEL_WINDOW": asks before the level starts over. The level stands still while it is
/// shown.
class UIRestartLevelWindowController final
    : public UIElementControllerOf<UIRestartLevelWidnowHierarchy> {
 public:
  std::string ElementId() const override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HandleConfirm();
  void HandleCancel();

  float previousTimeScale_ = 1;
};

}  // namespace zavudu
