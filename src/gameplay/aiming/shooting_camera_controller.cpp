#include "gameplay/aiming/shooting_camera_controller.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/scene_object.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/shooting/zavudu_config.h"

namespace zavudu {
namespace {

float ScreenWidth() { return static_cast<float>(engine::Engine::Current().Screen().width); }

/// How long, in seconds, a finger rests in an edge strip through the full scope before the view
/// turns on by itself: a finger that reaches the edge with a target in the sight and lets go fires
/// where it aimed. The wait shrinks with the zoom, so that out of the scope a drag goes on past
/// the edge at once.
constexpr float kAimingEdgeWait = 0.75f;

/// The longest frame, in seconds, whose whole length the edge turns the view by: a busy phone's
/// frame. A longer frame, as a phone that draws a few a second, turns it by this much only, so that
/// no picture jumps far on from the one before it, which the player saw and may lift the finger
/// on, while the edge still turns at a pace he can follow.
constexpr float kLongestEdgeStep = 1.0f / 10;

/// An upright phone's width over its height.
constexpr float kPhoneShape = 9.0f / 16;

}  // namespace

// An upright window counts a drag's pixels against its own width. A window wider than tall counts
// them against the width it would have stood upright at its own height, and no narrower than an
// upright phone's 9:16 of that height, so that a drag turns the view about as far as on an upright
// phone of that height: against its own width, a 1000x600 window turned the scope a third as far,
// and a drag down from the aim button, low in the window, reached a fifth of the scope's view below
// the sight, too little to go from the boss's tower to the bandits under it without lowering the
// scope.
float ShootingCameraController::DragWidth() {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  const float width = static_cast<float>(screen.width);
  const float height = static_cast<float>(screen.height);
  if (width <= height) return width;
  return std::max(height * height / width, height * kPhoneShape);
}

void ShootingCameraController::Initialize() {
  sceneController_ = GetSharedObject<LevelSceneController>();
  settings_ = GetMainGameSettings(*context);
  aimCurve_ = LoadZavuduConfig()->AimCurve;
  if (sceneController_->CameraHierarchy)
    cameraPivot_ = &sceneController_->CameraHierarchy->Object();
  UpdateAnchors();
  if (engine::VirtualCamera* camera = Camera()) camera->SetFieldOfView(fovBase_);
  AddDisposable(
      context->events.Subscribe<EngineUpdateEvent>(this, &ShootingCameraController::EngineUpdate));
}

engine::VirtualCamera* ShootingCameraController::Camera() const {
  return sceneController_->MainVirtualCamera.Get();
}

void ShootingCameraController::UpdateAnchors() {
  const CameraViewAnchors* anchors = sceneController_->ViewAnchors.Get();
  if (anchors && anchors->Forward) {
    const engine::Vec3 euler = anchors->Forward->Euler();
    targetEuler_ = {euler.x, euler.y};
  }
  SetBounds();
  if (engine::VirtualCamera* camera = Camera())
    baseCameraDistance_ = camera->Object().LocalPosition().z;
  fovBase_ = static_cast<float>(settings_->FOVBase);
  if (anchors && anchors->overrideBaseFOV > 0) fovBase_ = anchors->overrideBaseFOV;
}

void ShootingCameraController::SetBounds() {
  const CameraViewAnchors* anchors = sceneController_->ViewAnchors.Get();
  bounded_ = anchors && anchors->Top && anchors->Bottom && anchors->Left && anchors->Right;
  if (!bounded_) return;
  float top = anchors->Top->Euler().x;
  float bottom = anchors->Bottom->Euler().x;
  float left = anchors->Left->Euler().y;
  float right = anchors->Right->Euler().y;
  // Bounds that wrap through 0 are unwrapped on the side of the current target.
  if (left > right) {
    if (left > targetEuler_.y)
      left -= 360;
    else
      right += 360;
  }
  if (top > bottom) {
    if (top > targetEuler_.x)
      top -= 360;
    else
      bottom += 360;
  }
  viewBounds_ = {left, top, right - left, bottom - top};
}

float ShootingCameraController::DragFieldOfView() const {
  const engine::VirtualCamera* camera = Camera();
  const float fov = camera ? camera->FieldOfView() : fovBase_;
  // A drag made while the sight comes up turned at the wide view's rate, and the zoom then
  // magnified it: the same drag swung the scope four times as far as once it was up.
  const Ref<PlayerAimingController> aiming = TryGetSharedObject<PlayerAimingController>();
  const bool zooming = EngineEventInfo::time - zoomedAt_ <= 2 * EngineEventInfo::deltaTime;
  return aiming && aiming->IsAiming() && zooming ? scopeFov_ : fov;
}

void ShootingCameraController::Rotate(float dx, float dy) {
  const float s = settings_->cameraSensitivity / DragWidth() /
                  ((fovBase_ / DragFieldOfView()) / settings_->aimSenseMultiplier);
  targetEuler_.x -= dy * s;
  targetEuler_.y += dx * s;
  ClampCurrentTarget();
}

void ShootingCameraController::ClampCurrentTarget() {
  if (!sceneController_->ViewAnchors || !bounded_) return;
  targetEuler_.x = std::clamp(targetEuler_.x, viewBounds_.y, viewBounds_.y + viewBounds_.w);
  targetEuler_.y = std::clamp(targetEuler_.y, viewBounds_.x, viewBounds_.x + viewBounds_.z);
}

bool ShootingCameraController::AtBound(int side) const {
  if (!sceneController_->ViewAnchors || !bounded_) return false;
  return side < 0 ? targetEuler_.y <= viewBounds_.x
                  : targetEuler_.y >= viewBounds_.x + viewBounds_.z;
}

int ShootingCameraController::EdgeAt(float x) const {
  const float edge = settings_->activeEdgeSize * engine::Get<engine::Device>().Dpi();
  if (x < edge) return -1;
  return x > ScreenWidth() - edge ? 1 : 0;
}

bool ShootingCameraController::EdgeWaited(int side) {
  const float now = EngineEventInfo::time;
  // A touch that changed strips, or was not in one on the frame before, starts the wait anew.
  if (side != edgeSide_ || now - edgeSeen_ > 2 * EngineEventInfo::deltaTime) edgeSince_ = now;
  edgeSide_ = side;
  edgeSeen_ = now;
  return now - edgeSince_ >= kAimingEdgeWait * std::clamp(zoomProgress_, 0.0f, 1.0f);
}

void ShootingCameraController::RotateByEdges(float x, float) {
  const int side = EdgeAt(x);
  if (!EdgeWaited(side) || side == 0) return;
  const float still = settings_->activeEdgeMovementSpeed;
  const float aiming = settings_->activeEdgeAimMovementSpeed;
  const float speed = still + (aiming - still) * std::clamp(zoomProgress_, 0.0f, 1.0f);
  // Reported only while the view can turn that way: on its bound the strip glowed over a view
  // that stood still, as in a wide window, whose drag from the aim button reaches the bound.
  if (!AtBound(side)) OnActiveEdges.SafeInvoke(side);
  const float yaw = targetEuler_.y;
  Rotate(side * speed * std::min(EngineEventInfo::deltaTime, kLongestEdgeStep), 0);
  // The view turns with the edge at once, where it eased after its target: the ease ran on after
  // the finger left the edge, and the shot of a lift went where no picture had shown.
  smoothed_ = engine::FromEuler({0, targetEuler_.y - yaw, 0}) * smoothed_;
}

void ShootingCameraController::Zoom(float fov, float progress) {
  engine::VirtualCamera* camera = Camera();
  if (!camera) return;
  const float c = aimCurve_.Evaluate(progress);
  scopeFov_ = fovBase_ + aimCurve_.Evaluate(1) * (fov - fovBase_);
  zoomedAt_ = EngineEventInfo::time;
  camera->SetFieldOfView(fovBase_ + c * (fov - fovBase_));
  engine::Vec3 local = camera->Object().LocalPosition();
  local.z = baseCameraDistance_ * (1 - std::clamp(c, 0.0f, 1.0f));
  camera->Object().SetLocalPosition(local);
  zoomProgress_ = c;
}

engine::Ray ShootingCameraController::Ray() const {
  const engine::VirtualCamera* camera = Camera();
  if (!camera) return {};
  return {camera->Object().Position(), camera->Object().Forward()};
}

void ShootingCameraController::EngineUpdate() { StepRotation(EngineEventInfo::deltaTime); }

void ShootingCameraController::StepRotation(float deltaTime) {
  const engine::Quat target = engine::FromEuler({targetEuler_.x, targetEuler_.y, 0});
  smoothed_ =
      engine::Slerp(smoothed_, target, std::min(1.0f, deltaTime * settings_->cameraSmoothness));
  if (recoil_) {
    const float now = EngineEventInfo::time;
    additional_ = engine::FromEuler({-recoil_->Value(now), 0, 0});
    if (recoil_->Progress(now) == 1) recoil_.reset();
  }
  if (cameraPivot_) cameraPivot_->SetRotation(smoothed_ * additional_);
}

}  // namespace zavudu
