#pragma once

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Tween;
}  // namespace engine

namespace zavudu {

class ShootingCameraController;

struct UIActiveEdgesHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> leftEdge;
  Ref<engine::SceneObject> rightEdge;
};

/// "SCREEN_EDGES": grows a highlight on the screen edge where a finger rests and turns the view,
/// and shrinks both when the finger leaves.
class UIActiveEdgesController final : public UIElementControllerOf<UIActiveEdgesHierarchy> {
 public:
  std::string ElementId() const override;
  /// The camera's report: -1 left, +1 right, once a frame while a finger rests on an edge and the
  /// view can turn that way.
  void HandleSide(int side);

 protected:
  void OnInit() override;
  void OnUpdate() override;
  void Dispose() override;
  std::unique_ptr<TweenPreset> GetAppearanceTween() override;

 private:
  void Grow(Ref<engine::Tween>& tween, engine::SceneObject& edge, float x);

  Ref<ShootingCameraController> cameraController_;
  int32_t thisFrameSide_ = 0;
  int32_t previousFrameSide_ = 0;
  Ref<engine::Tween> leftTween_;
  Ref<engine::Tween> rightTween_;
};

}  // namespace zavudu
