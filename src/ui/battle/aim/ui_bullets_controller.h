#pragma once

#include <vector>

#include "core/events/subscription.h"
#include "ui/battle/aim/ui_aim_base_controller.h"
#include "ui/framework/views.h"

namespace zavudu {

class AmmoWidgetBase;
class ShootingController;

/// One bullet of the list; the root image is the spent bullet.
struct UIBulletHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> activeBullet;
};

struct UIBulletsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UIBulletHierarchy> bulletTemplate;
  Ref<engine::Text> counter;
  Ref<engine::SceneObject> listBulletsContainer;
  Ref<engine::SceneObject> counterBulletsContainer;
  Ref<engine::SceneObject> counterIconContainer;
  Ref<engine::SceneObject> infiniteContainer;
  Ref<engine::Text> ammoCounterTemplate;
};

/// "BULLETS": the ammo of the sight in hand, as the sight's ammo widget, an icon and a number, a
/// row of bullets, or the infinite sign. It refreshes when shown and after each shot.
class UIBulletsController final : public UIAimBaseController {
 public:
  explicit UIBulletsController(UIBulletsHierarchy& hierarchy);
  ~UIBulletsController() override;

  /// Larger magazines show the infinite sign in the list form.
  static constexpr int32_t maxVisibleAmmo_ = 20;

  const std::vector<Ref<UIBulletHierarchy>>& Bullets() const { return bullets_; }
  Ref<AmmoWidgetBase> Widget() const { return widget_; }

 protected:
  void OnSetContext() override;
  void OnSetAimMode() override;
  void OnEnable() override;

 private:
  void Refresh();
  void SetWidget();
  void SetCounter();
  void SetList();
  void UpdateList();
  UIBulletHierarchy& MakeBullet();
  void UpdateCounter();
  void ShowInfinite(bool shown);

  Ref<UIBulletsHierarchy> hierarchy_;
  Ref<ShootingController> shootingController_;
  std::vector<Ref<UIBulletHierarchy>> bullets_;
  Ref<AmmoWidgetBase> widget_;
  void (UIBulletsController::*updateAction_)() = nullptr;
  Subscription shot_;
};

}  // namespace zavudu
