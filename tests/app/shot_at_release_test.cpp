#include <SDL.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <optional>
#include <string>

#include "engine/backend/event_pump.h"
#include "engine/backend/window.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "support/app/game_test.h"
#include "support/engine/desktop_mouse.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// A player's window, frame length and where the finger rests before it lets go.
struct ReleaseCase {
  const char* name;
  int width;
  int height;
  double frameSeconds;
  /// In the right edge's turning strip, or a little right of the aim button.
  bool atEdge;
};

/// The real game's first level in a player's window, played with the mouse through the desktop's
/// events, as a player at a software-drawn window plays it.
class ShotAtReleaseTest : public GameTest, public ::testing::WithParamInterface<ReleaseCase> {
 protected:
  /// The angle between two directions in pixels at the middle of a view `fov` degrees tall.
  static float ViewPixels(engine::Vec3 from, engine::Vec3 to, float fov) {
    const float angle = std::atan2(glm::length(glm::cross(from, to)), glm::dot(from, to));
    const float tall = glm::radians(fov);
    const float height = static_cast<float>(engine::Engine::Current().Screen().height);
    return height / 2 / std::tan(tall / 2) * std::tan(angle);
  }

  /// Where the crosshair in the screen's middle points.
  static engine::Vec3 Crosshair() {
    return engine::Camera::Main()->ScreenPointToRay(ShootingController::ScreenCenter()).direction;
  }

  /// Tells the desktop's pump of the left button's press or release where the mouse is, and of
  /// the motion to it first.
  void Mouse(glm::ivec2 to, std::optional<bool> held = std::nullopt) {
    engine::testing::PushMouse(mouse_, to, held);
    pump_->Pump();
  }

  std::optional<engine::EventPump> pump_;
  /// In the desktop's units, from the window's top left.
  glm::ivec2 mouse_{0, 0};
};

// Through the scope, a mouse that rests a few seconds, in the right edge's strip while the view
// turns on by itself or beside the aim button, and lets go, fires through the crosshair of the
// last frame drawn before the release: nothing turns the view between that frame and the shot, on
// frames of a sixtieth of a second and of a third or half a second as a software-drawn window has
// them, and a motion that the release brings in the same frame turns nothing either. The edge turns
// at one pace for as long as the finger rests, and stops as it lifts: the aim turns no further, and
// the view, once the recoil has kicked it up and let it down, comes to rest on the crosshair that
// fired.
// The aim button shows nothing of itself while the scope is up, yet the hold stays: nothing fires
// before the release, and the release fires once.
TEST_P(ShotAtReleaseTest, TheShotGoesThroughTheLastDrawnCrosshairAndTheViewHolds) {
  const ReleaseCase& when = GetParam();
  engine::Engine::Current().SetScreen({when.width, when.height});
  engine::Window window({.size = engine::ScreenSize{when.width, when.height}, .offscreen = true});
  pump_.emplace(
      *engine_, window,
      engine::EventPump::DesktopMouse{.buttons = [] { return uint32_t{SDL_BUTTON_LMASK}; },
                                      .focused = [] { return true; },
                                      .takeFocus = [] {},
                                      .capture = [](bool) {}});
  StartAndPlay();
  StepSeconds(1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button)) << "the aim button";
  const engine::Vec2 button = *engine::TouchPointOf(*aim->Button);
  const auto* ghost = aim->Object().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(ghost) << "the aim button's fade";
  int shots = 0;
  Subscription counted = Root().events.Subscribe<PlayerShotEvent>(this, [&] { ++shots; });
  mouse_ = {static_cast<int>(button.x), static_cast<int>(when.height - button.y)};
  Mouse(mouse_, true);
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
  StepSeconds(0.3);
  EXPECT_EQ(ghost->Alpha(), 0) << "the aim button shows nothing of itself over the scope's view";
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  FaceTheViewsBound(-1);

  clock_.SetFrameSeconds(when.frameSeconds);
  const int restX = when.atEdge ? when.width - 1 : mouse_.x + 30;
  while (mouse_.x < restX) {
    Mouse({std::min(restX, mouse_.x + 10), mouse_.y});
    Step();
  }
  ASSERT_EQ(camera->EdgeAt(static_cast<float>(restX)), when.atEdge ? 1 : 0);
  // A rest of three seconds: past the edge's wait, a second of its turn, and another.
  const auto yawAfter = [&](double seconds) {
    StepSeconds(seconds);
    return camera->TargetEuler().y;
  };
  const float waited = yawAfter(1);
  const float second = yawAfter(1) - waited;
  const float third = yawAfter(1) - waited - second;
  if (when.atEdge) {
    EXPECT_GT(second, 0.02f) << "degrees: the edge turned the view";
    EXPECT_NEAR(third, second, second * 0.02f) << "degrees: and at one pace";
  } else {
    EXPECT_EQ(second + third, 0) << "the view rests with the finger";
  }

  EXPECT_EQ(shots, 0) << "the unseen button still holds: nothing fires before the release";
  EXPECT_EQ(aiming->Progress(), 1) << "and the scope stays up";
  DrawShot(std::string("release-before-") + when.name);
  const engine::Vec3 drawn = Crosshair();
  const float scope = engine::Camera::Main()->FieldOfView();
  const engine::Vec2 aimed = camera->TargetEuler();
  const auto shooting = Root().TryFindServiceDebug<ShootingController>();
  std::optional<engine::Vec3> shot;
  // Nothing turns the camera between the shot's ray and the news of the shot.
  Subscription heard = Root().events.Subscribe<PlayerShotEvent>(
      this, [&] { shot = shooting->GetRay()->originalRay.direction; });
  // A hand that lets go drifts a little as it lifts.
  Mouse({mouse_.x - 20, mouse_.y + 6}, false);
  Step();
  ASSERT_TRUE(shot) << "the release fired";
  EXPECT_EQ(shots, 1) << "once";
  EXPECT_LT(ViewPixels(drawn, *shot, scope), 0.5f)
      << "scope pixels between the shot and the crosshair";
  EXPECT_EQ(camera->TargetEuler(), aimed) << "the aim turned no further";
  // The next frame, while the shot's lock holds the scope up.
  SaveShot(std::string("release-after-") + when.name);
  EXPECT_EQ(camera->TargetEuler(), aimed) << "nor after the release";
  StepSeconds(1);
  EXPECT_EQ(shots, 1) << "and only once";
  // The view turns with the edge on the frame that the edge turns the aim: nothing is left for it
  // to catch up with after the release.
  EXPECT_LT(ViewPixels(*shot, Crosshair(), scope), 0.5f) << "scope pixels of the settled view";
  clock_.SetFrameSeconds(1.0 / 60);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ShotAtReleaseTest,
                         ::testing::Values(ReleaseCase{"edge_slow", 360, 640, 0.3, true},
                                           ReleaseCase{"edge_smooth", 360, 640, 1.0 / 60, true},
                                           ReleaseCase{"edge_wide", 1000, 600, 0.5, true},
                                           ReleaseCase{"beside_slow", 360, 640, 0.3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zavudu::testing
