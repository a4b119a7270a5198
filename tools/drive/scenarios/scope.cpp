#include <cmath>
#include <glm/geometric.hpp>
#include <stdexcept>
#include <string>

#include "drive_session.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "player/wave_player.h"
#include "scenario.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/hud/ui_active_edges.h"
#include "ui/framework/screen_views.h"

// Tries the scope as a finger does, in the campaign's next level. First it fires at an enemy and
// raises the scope again at once, then drags the view aside, so that the hit's number crosses the
// edge of the lens; then it raises the scope, drags to the screen's right edge and rests there for
// two seconds, and then drags back a little and rests again. With `--shots`, it saves the number's
// crossing ("scope-label-N") and the rest at the edge ("scope-edge-start", "-wait", "-half",
// "-second", "-back").
//
// Facts: "edge_wait_turn_deg" is how far the camera's aim turned in the first 0.6 s at the edge,
// the moment a finger takes to let go there, in degrees (the view only catches up with the drag);
// "edge_turn_deg_s" how far it turned in the second after the first one, "scope_view_deg" the
// scope's view across, "edge_turn_views_s" the first over the second; "edge_cue" is 1 when the
// right edge's highlight had grown over the scope while the finger rested there; "back_drift_deg"
// is how far the view turned in the half second after the finger left the edge and stopped; and
// "aside_view_px_per_finger_px" is how many pixels of the scoped view, at its middle, went by for
// each pixel of the drag aside, once the view had come to rest.

namespace zavudu::drive::scenarios {
namespace {

constexpr int kFramesPerSecond = 60;
/// How long the aim button stays in reach before the finger goes for it: two seconds.
constexpr int kSettleFrames = 2 * kFramesPerSecond;
/// The most frames the finger holds the aim button for the scope to come up: 4 seconds.
constexpr int kMaxRaiseFrames = 240;
/// How far the finger moves each frame while it drags the view to the edge.
constexpr float kDragStep = 4;
/// The drag aside, as a share of the screen's width, which a wide screen's scope turns less for;
/// its frames, and one picture every so many of them.
constexpr float kAsideShare = 0.2f;
constexpr int kAsideFrames = 48;
constexpr int kAsidePictureEvery = 6;
/// The moment a finger that reached the edge with a target in the sight takes to let go.
constexpr int kLetGoFrames = kFramesPerSecond * 6 / 10;
/// The drag back from the edge, in pixels.
constexpr float kBackPixels = 40;

const engine::VirtualCamera* ViewCamera(DriveSession& session) {
  const auto scene = session.Game().Root().TryFindServiceDebug<LevelSceneController>();
  return scene ? scene->MainVirtualCamera.Get() : nullptr;
}

/// Where the player's view looks, in degrees about the upright axis.
float Yaw(DriveSession& session) {
  const engine::VirtualCamera* camera = ViewCamera(session);
  if (!camera) throw std::runtime_error("the level has no view camera");
  const engine::Vec3 forward = camera->Object().Forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

/// The turn from `from` to `to` the short way round.
float Turn(float from, float to) { return std::remainder(to - from, 360.0f); }

/// Where the camera heads, in degrees about the upright axis: the view follows it smoothly.
float AimedYaw(DriveSession& session) {
  const auto camera = session.Game().Root().TryFindServiceDebug<ShootingCameraController>();
  if (!camera) throw std::runtime_error("the level has no shooting camera");
  return camera->TargetEuler().y;
}

/// The view's width in degrees.
float ViewAcross(DriveSession& session) {
  const engine::VirtualCamera* camera = ViewCamera(session);
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  const float tall = glm::radians(camera ? camera->FieldOfView() : 0.0f);
  const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
  return glm::degrees(2 * std::atan(std::tan(tall / 2) * aspect));
}

class Scope final : public Scenario {
 public:
  ScenarioStep Update(DriveSession& session) override {
    if (!wavePlayer_.Consented()) return wavePlayer_.Play(session);
    if (!LookingAround()) {
      aimFrames_ = 0;
      return wavePlayer_.Play(session);
    }
    // The windows that open as a level starts come first.
    if (++aimFrames_ < kSettleFrames) return ScenarioStep::Waiting;
    const engine::Vec2 button =
        *engine::TouchPointOf(*engine::FindComponent<UIAimButtonHierarchy>()->Button, true);
    NumberAside(session, button);
    EdgeRest(session, button);
    return ScenarioStep::Done;
  }

  std::vector<std::pair<std::string, std::string>> Facts() const override {
    return {{"edge_wait_turn_deg", std::to_string(waitTurn_)},
            {"edge_turn_deg_s", std::to_string(edgeTurn_)},
            {"scope_view_deg", std::to_string(viewAcross_)},
            {"edge_turn_views_s", std::to_string(viewAcross_ > 0 ? edgeTurn_ / viewAcross_ : 0)},
            {"edge_cue", edgeCue_ ? "1" : "0"},
            {"back_drift_deg", std::to_string(backDrift_)},
            {"aside_view_px_per_finger_px", std::to_string(asideGain_)}};
  }

 private:
  /// Fires at an enemy, raises the scope again and drags the view aside while the number flies.
  void NumberAside(DriveSession& session, engine::Vec2 button) {
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, button);
    engine::Vec2 finger = button;
    // A shot on cover shows no number.
    DragOntoTarget(session, finger, false);
    input.ReleaseTouch(0);
    session.Step();
    input.PressTouch(0, button);
    RaiseScope(session);
    // The view turns left, so that the number moves right across the lens and out past its rim.
    finger = button;
    const float width = static_cast<float>(engine::Engine::Current().Screen().width);
    const float step = kAsideShare * width / kAsideFrames;
    const float before = Yaw(session);
    for (int frame = 1; frame <= kAsideFrames; ++frame) {
      finger.x -= step;
      input.MoveTouch(0, finger);
      session.Step();
      if (frame % kAsidePictureEvery == 0)
        session.Shot("scope-label-" + std::to_string(frame / kAsidePictureEvery));
    }
    // The view's pixels per radian at its middle, taken while the scope is still up.
    const float focal = width / 2 / std::tan(glm::radians(ViewAcross(session)) / 2);
    for (int frame = 0; frame < kFramesPerSecond; ++frame) session.Step();
    const float turned = std::abs(glm::radians(Turn(before, Yaw(session))));
    asideGain_ = focal * std::tan(turned) / (kAsideShare * width);
    input.ReleaseTouch(0);
    for (int frame = 0; frame < kFramesPerSecond; ++frame) session.Step();
  }

  /// Holds the aim button until the scope is all the way up.
  static void RaiseScope(DriveSession& session) {
    for (int frame = 0; frame < kMaxRaiseFrames && !Aimed(session); ++frame) session.Step();
    if (!Aimed(session)) throw std::runtime_error("the scope did not come up");
  }

  /// Drags to the right edge in the scope, rests there two seconds, then drags back and rests.
  void EdgeRest(DriveSession& session, engine::Vec2 button) {
    engine::Input& input = engine::Get<engine::Input>();
    const float edge = static_cast<float>(engine::Engine::Current().Screen().width) - 1;
    input.PressTouch(0, button);
    RaiseScope(session);
    engine::Vec2 finger = button;
    while (finger.x < edge) {
      finger.x = std::min(edge, finger.x + kDragStep);
      input.MoveTouch(0, finger);
      session.Step();
    }
    session.Shot("scope-edge-start");
    const float arrived = AimedYaw(session);
    for (int frame = 0; frame < kLetGoFrames; ++frame) session.Step();
    session.Shot("scope-edge-wait");
    waitTurn_ = Turn(arrived, AimedYaw(session));
    for (int frame = kLetGoFrames; frame < kFramesPerSecond; ++frame) session.Step();
    const float start = Yaw(session);
    for (int frame = 1; frame <= kFramesPerSecond; ++frame) {
      session.Step();
      if (frame == kFramesPerSecond / 2) {
        session.Shot("scope-edge-half");
        edgeCue_ = RightEdgeShown();
      }
    }
    session.Shot("scope-edge-second");
    edgeTurn_ = Turn(start, Yaw(session));
    viewAcross_ = ViewAcross(session);
    finger.x -= kBackPixels;
    input.MoveTouch(0, finger);
    session.Step();
    const float back = Yaw(session);
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) session.Step();
    backDrift_ = Turn(back, Yaw(session));
    session.Shot("scope-edge-back");
    input.ReleaseTouch(0);
    for (int frame = 0; frame < kFramesPerSecond; ++frame) session.Step();
  }

  /// The right edge's highlight is up, and drawn over the scope.
  static bool RightEdgeShown() {
    const auto edges = engine::FindComponent<UIActiveEdgesHierarchy>();
    const auto scope = engine::FindComponent<UIAimHierarchy>();
    if (!edges || !edges->rightEdge || !scope) return false;
    const engine::SceneObject& glows = edges->Object();
    const bool over = glows.Parent() == scope->Object().Parent() &&
                      glows.SiblingIndex() > scope->Object().SiblingIndex();
    return over && edges->rightEdge->ActiveInHierarchy() && edges->rightEdge->LocalScale().x > 0.5f;
  }

  WavePlayer wavePlayer_;
  int aimFrames_ = 0;
  float waitTurn_ = 0;
  float edgeTurn_ = 0;
  float viewAcross_ = 0;
  bool edgeCue_ = false;
  float backDrift_ = 0;
  float asideGain_ = 0;
};

}  // namespace

std::unique_ptr<Scenario> Makescope() { return std::make_unique<Scope>(); }

}  // namespace zavudu::drive::scenarios
