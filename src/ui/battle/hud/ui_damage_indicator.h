#pragma once

#include "core/events/subscription.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Tween;
}  // namespace engine

namespace zavudu {

struct UIDamageIndicatorHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// Upper right, lower right, lower left, upper left.
  Ref<engine::UiImage> damageHighlight1;
  Ref<engine::UiImage> damageHighlight2;
  Ref<engine::UiImage> damageHighlight3;
  Ref<engine::UiImage> damageHighlight4;
  Ref<engine::CanvasGroup> criticalDamage;
};

/// "DAMAGE_INDICATOR": flashes the quarter of the screen toward the enemy that has just hit the
/// player, and pulses while the player's health is at a quarter or less.
class UIDamageIndicatorController final : public UIElementControllerOf<UIDamageIndicatorHierarchy> {
 public:
  std::string ElementId() const override;
  bool TryInitializeHierarchy(engine::SceneObject& parent) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Dispose() override;
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;

 private:
  void HandleMobDamaged();
  void HandlePlayerHealth();
  void StopCritical();

  Ref<engine::Tween> criticalTween_;
  Subscription damaged_;
  Subscription health_;
};

}  // namespace zavudu
