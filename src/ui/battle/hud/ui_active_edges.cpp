/*
 * Animates highlights on the two screen edges from the side reported by ShootingCameraController.
 * HandleSide grows an edge when the side changes and stores the report; OnUpdate compares it with
 * the previous frame and shrinks the edges once reports stop. It then clears the stored side, so a
 * frame without a report counts as no side.
 */
#include "ui/battle/hud/ui_active_edges.h"

#include "core/context/context.h"
#include "engine/tween/tweens.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

constexpr float kGrow = 0.3f;

}  // namespace

void UIActiveEdgesHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("leftEdge", leftEdge);
  fields.Add("rightEdge", rightEdge);
}

std::string UIActiveEdgesController::ElementId() const { return ZavuduUiUiElement::ScreenEdges; }

std::unique_ptr<TweenPreset> UIActiveEdgesController::GetAppearanceTween() {
  return std::make_unique<FaderTween>(hierarchy_->Object(), 0.3f);
}

void UIActiveEdgesController::OnInit() {
  // Zero width hides both edges until the first report.
  for (const auto& edge : {hierarchy_->leftEdge, hierarchy_->rightEdge})
    if (edge) edge->SetLocalScale({0, 1, 1});
  cameraController_ = TryGetSharedObject<ShootingCameraController>();
  if (cameraController_)
    AddDisposable(
        cameraController_->OnActiveEdges.Subscribe(this, &UIActiveEdgesController::HandleSide));
}

void UIActiveEdgesController::HandleSide(int side) {
  // Reports repeat each frame, so only a change of side starts a tween.
  if (side != previousFrameSide_) {
    if (side < 0 && hierarchy_->leftEdge) Grow(leftTween_, *hierarchy_->leftEdge, 1);
    if (side > 0 && hierarchy_->rightEdge) Grow(rightTween_, *hierarchy_->rightEdge, 1);
  }
  thisFrameSide_ = side;
}

void UIActiveEdgesController::Grow(Ref<engine::Tween>& tween, engine::SceneObject& edge, float x) {
  // The old tween is stopped first, so a grow that interrupts a shrink does not compete with it.
  engine::tween::Kill(tween);
  tween = &engine::tween::Scale(edge, engine::tween::Axis::X, x, kGrow);
}

void UIActiveEdgesController::OnUpdate() {
  // Both edges shrink, because a direct change from -1 to 1 leaves both grown.
  if (previousFrameSide_ != 0 && thisFrameSide_ == 0) {
    if (hierarchy_->leftEdge) Grow(leftTween_, *hierarchy_->leftEdge, 0);
    if (hierarchy_->rightEdge) Grow(rightTween_, *hierarchy_->rightEdge, 0);
  }
  previousFrameSide_ = thisFrameSide_;
  thisFrameSide_ = 0;
}

void UIActiveEdgesController::Dispose() {
  // Stops the tweens and clears the members before the base class disposes the element.
  engine::tween::Kill(std::exchange(leftTween_, nullptr));
  engine::tween::Kill(std::exchange(rightTween_, nullptr));
  UIElementControllerOf::Dispose();
}

}  // namespace zavudu
