#pragma once

#include <memory>
#include <optional>

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "engine/math/curve.h"
#include "engine/math/shapes.h"
#include "gameplay/shooting/recoil_model.h"

namespace engine {
class SceneObject;
class VirtualCamera;
}  // namespace engine

namespace zavudu {

class ZavuduGameMainSettingsEntry;

class CameraViewAnchors;
class LevelSceneController;

/// The zavudu camera: turns with drags and screen edges inside the view's bounds, zooms along the
/// aim curve and kicks up with recoil. Angles are degrees; screen distances pixels.
class ShootingCameraController : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Eases the field of view from `FOVBase` towards `fov` along the aim curve at `progress`.
  void Zoom(float fov, float progress);
  /// Turns the target by a drag of `dx`, `dy` pixels, inside the view's bounds.
  void Rotate(float dx, float dy);
  /// The screen width, in pixels, that a drag's turn is measured against.
  static float DragWidth();
  /// Turns the view on while the touch at `x` rests in an edge strip; through the scope only once
  /// it has rested there a moment. The drawn view turns with it on the same frame, and a long frame
  /// turns it no further than a short one.
  void RotateByEdges(float x, float y);
  /// The turning strip at screen x: -1 on the left, +1 on the right, 0 between them.
  int EdgeAt(float x) const;
  /// Takes the level scene's current view anchors and their bounds; after a run to a new point too.
  void UpdateAnchors();
  /// Takes the bounds of the current view anchors; anchors without all four leave the view free.
  void SetBounds();
  /// Keeps the target inside the view's bounds; without view anchors or their bounds, nothing.
  void ClampCurrentTarget();
  /// Aims the view at pitch x and yaw y, inside its bounds.
  void SetTargetEuler(engine::Vec2 euler) {
    targetEuler_ = euler;
    ClampCurrentTarget();
  }
  /// The camera follows a copy of it until its progress is 1.
  void PlayRecoil(const RecoilModel& recoil) { recoil_ = recoil; }
  engine::Ray Ray() const;

  float FOVBase() const { return fovBase_; }
  engine::Vec2 TargetEuler() const { return targetEuler_; }
  /// x, y: left and top; z, w: width and height.
  engine::Vec4 ViewBounds() const { return viewBounds_; }
  /// -1 left, +1 right: each frame a touch rests in an edge strip and turns the view, which is
  /// not yet on its bound that way.
  Event<int> OnActiveEdges;

 protected:
  void Initialize() override;

 private:
  void EngineUpdate();
  engine::VirtualCamera* Camera() const;
  void StepRotation(float deltaTime);
  /// The field of view that sets a drag's turn: the full zoom's while the sight is up, from the
  /// press on, else the view's own.
  float DragFieldOfView() const;
  /// Notes a touch in strip `side` (0 for none) this frame; true once it has rested there long
  /// enough for the current zoom.
  bool EdgeWaited(int side);
  /// Whether the view's target stands on its bound on the `side` of an edge strip.
  bool AtBound(int side) const;

  Ref<LevelSceneController> sceneController_;
  /// The camera's tuning: field of view, sensitivity, smoothing and the edge strips.
  std::shared_ptr<const ZavuduGameMainSettingsEntry> settings_;
  Ref<engine::SceneObject> cameraPivot_;
  std::optional<RecoilModel> recoil_;
  engine::Curve aimCurve_;
  /// Pitch (x) and yaw (y).
  engine::Vec2 targetEuler_{0, 0};
  engine::Vec4 viewBounds_{0, 0, 0, 0};
  /// The view anchors gave all four bounds: only then is the target clamped.
  bool bounded_ = false;
  engine::Quat smoothed_{1, 0, 0, 0};
  engine::Quat additional_{1, 0, 0, 0};
  float baseCameraDistance_ = 0;
  float fovBase_ = 75;
  float zoomProgress_ = 0;
  /// The field of view of the full zoom that the last `Zoom` eased towards, and that call's time.
  float scopeFov_ = 0;
  float zoomedAt_ = -1;
  /// The strip the touch was in on the last frame it was seen, since when, and that frame's time.
  int edgeSide_ = 0;
  float edgeSince_ = 0;
  float edgeSeen_ = -1;
};

}  // namespace zavudu
