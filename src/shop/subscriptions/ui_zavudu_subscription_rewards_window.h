/*
 * Declares the window for the daily subscription reward and the hierarchy of scene parts it works
 * on. The hierarchy carries the titles, bonus slots and button, while the window keeps a widget
 * for the reward and the subscription controller as private state. The public side is limited to
 * the element id, read access to the hierarchy and the fade length.
 */
#pragma once

#include <memory>
#include <vector>

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
}

namespace zavudu {

class UIBonusWidget;
class ZavuduSubscriptionController;

struct UIZavuduSubscriptionRewardsWindowHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Text> rewardsTitle;
  std::vector<Ref<LabelIconHierarchy>> bonusSlots;
  Ref<UILabeledButton> getButton;
};

/// The subscription's everyday reward ("SUBSCRIPTION_REWARDS_WINDOW"): the claim button takes
/// today's reward, flies it to the header and closes the window.
class UIZavuduSubscriptionRewardsWindow final
    : public UIElementControllerOf<UIZavuduSubscriptionRewardsWindowHierarchy> {
 public:
  static constexpr float FADE_SECONDS = 0.3f;

  UIZavuduSubscriptionRewardsWindow();
  ~UIZavuduSubscriptionRewardsWindow() override;

  std::string ElementId() const override;
  // Dereferences hierarchy_ without a check, so call it only once the hierarchy has been set.
  const UIZavuduSubscriptionRewardsWindowHierarchy& Hierarchy() const { return *hierarchy_; }

 protected:
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;
  void OnInit() override;
  void OnEnable() override;

 private:
  using Self = UIZavuduSubscriptionRewardsWindow;

  void HandleClaim();
  void Close();

  Ref<UIBonusWidget> reward_;
  Ref<ZavuduSubscriptionController> subscriptionController_;
};

}  // namespace zavudu
