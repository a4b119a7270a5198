#pragma once

#include <memory>

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
}

namespace zavudu {

class IShopConstructorPurchaseComponent;

struct UIPurchaseCompleteHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Text> text;
  Ref<UILabeledButton> button;
};

/// Confirms a purchase that the store has completed ("PURCHASE_COMPLETE"): its button, or the back
/// key, hides it and then runs the callback given to `Show`, which finishes the purchase on the
/// screen that sold it.
/// Hidden in any other way, as by a change of the HUD state, it runs the callback all the same, so
/// that the screen that sold is never left waiting.
class UIPurchaseCompleteWindow final : public UIElementControllerOf<UIPurchaseCompleteHierarchy> {
 public:
  static constexpr float FADE_SECONDS = 0.3f;

  UIPurchaseCompleteWindow();
  ~UIPurchaseCompleteWindow() override;

  std::string ElementId() const override;
  const UIPurchaseCompleteHierarchy& Hierarchy() const { return *hierarchy_; }
  /// Replaces a callback that is still waiting.
  void Show(Action callback);

 protected:
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;
  void OnInit() override;
  void OnDisable() override;

 private:
  void ButtonHandler();
  void Finish();

  Action callback_;
};

/// The confirmation that a purchase by `component` waits for: the level's "PURCHASE_COMPLETE" when
/// the component sells in the store; none for other components, or when the level has none.
Ref<UIPurchaseCompleteWindow> PurchaseCompleteWindowFor(
    const Context& context, const IShopConstructorPurchaseComponent& component);

}  // namespace zavudu
