#pragma once

#include "ui/framework/elements/ab_tested_ui_element_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

struct UIBackButtonHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override { fields.Require("button", button); }

  Ref<engine::Button> button;
};

/// The back button of A/B test 9 ("BACK_BUTTON"): it closes the window, clears the tab and, away
/// from the campaign, asks for the campaign level.
class UIBackButtonController final : public AbTestedUIElementController {
 public:
  UIBackButtonController(UIBackButtonHierarchy& view, std::string elementId);
  /// The plain back step; the main menu's campaign tab runs it too.
  static void OnBackButton(Context& context);
  /// The back step after its window has closed: clears the tab and, away from the campaign, asks
  /// for the campaign level.
  static void ReturnToCampaign(Context& context);

 protected:
  void OnInit() override;
  std::optional<int32_t> EnabledAbTestId() const override { return 9; }

 private:
  Ref<UIBackButtonHierarchy> hierarchy_;
};

/// The back button of everyone but A/B test 9 ("BACK_BUTTON_AB2"): from a kind of level that the
/// bridge knows it asks for the campaign level and shows the tab of the game mode being left; in
/// the campaign it only closes the window and clears the tab.
class UIBackButtonAb2Controller final : public AbTestedUIElementController {
 public:
  UIBackButtonAb2Controller(UILabeledButton& view, std::string elementId);
  static void OnBackButton(Context& context);

 protected:
  void OnInit() override;
  std::optional<int32_t> DisabledAbTestId() const override { return 9; }

 private:
  Ref<UILabeledButton> hierarchy_;
};

}  // namespace zavudu
