/*
 * Declares the reload widget's view and the controller that fills it, polling the gun's progress
 * on update instead of subscribing to it.
 */
#pragma once

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Slider;
class Tween;
}  // namespace engine

namespace zavudu {

class ShootingController;

struct UIReloadingHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Slider> slider;
  Ref<engine::Text> label;
  Ref<engine::UiImage> icon;
};

/// "RELOADING": the reload's progress under a pulsing caption.
class UIReloadingController final : public UIElementControllerOf<UIReloadingHierarchy> {
 public:
  std::string ElementId() const override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  Ref<ShootingController> shootingController_;
  // The endless caption fade, held from OnEnable so that OnDisable can stop it; null while
  // disabled.
  Ref<engine::Tween> labelTween_;
};

}  // namespace zavudu
