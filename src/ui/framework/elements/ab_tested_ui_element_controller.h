#pragma once

#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

/// An element that shows only inside, or only outside, one A/B test.
class AbTestedUIElementController : public UIElementController {
 public:
  using UIElementController::UIElementController;

  void SetActive(bool state) override {
    if (!state || ValidateAbTest(CurrentTestId())) UIElementController::SetActive(state);
  }

 protected:
  virtual std::optional<int32_t> EnabledAbTestId() const { return std::nullopt; }
  /// Counts only without an `EnabledAbTestId`.
  virtual std::optional<int32_t> DisabledAbTestId() const { return std::nullopt; }
  virtual bool ValidateAbTest(int32_t id) const {
    return EnabledAbTestId() ? id == EnabledAbTestId() : id != DisabledAbTestId();
  }

 private:
  int32_t CurrentTestId() const {
    return GetSharedObject<ISharedModelManager>()->GetNode<AbTestSharedModel>()->AbTestId();
  }
};

}  // namespace zavudu
