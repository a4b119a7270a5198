#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "core/events/event.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/settings/main_game_settings.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/shooting/shooting_events.h"
#include "support/app/game_test.h"
#include "ui/battle/aim/ui_aim_controller.h"

namespace zavudu::testing {
namespace {

/// How a finger that has rested in the right edge strip through the scope leaves it.
enum class Leave {
  /// It lifts where it rests, and the sight fires.
  Lift,
  /// It slides a little inward in one frame and rests there.
  SlideIn,
  /// It slides a little inward and lifts in the same frame.
  SlideInAndLift,
};

struct EdgeCase {
  Leave leave;
  double frameSeconds;
  /// In the town's scope, where the battle's otherwise.
  bool town = false;
};

std::string Name(const ::testing::TestParamInfo<EdgeCase>& info) {
  const char* leave[] = {"Lift", "SlideIn", "SlideInAndLift"};
  const int perSecond = static_cast<int>(std::lround(1 / info.param.frameSeconds));
  return std::string(info.param.town ? "Town" : "Battle") +
         leave[static_cast<int>(info.param.leave)] + "At" + std::to_string(perSecond) + "Fps";
}

/// The scope of the first level or of the town at 360 x 640, the narrowest window, where a pixel of
/// the edge's speed turns the view furthest, turned by a finger that rests in the right edge strip.
class EdgeTurnTest : public GameTest, public ::testing::WithParamInterface<EdgeCase> {
 protected:
  /// The yaw that the player sees, in degrees.
  static float ViewYaw() {
    const engine::Vec3 forward = engine::Camera::Main()->Object().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
  }

  static float Width() { return static_cast<float>(engine::Engine::Current().Screen().width); }

  /// The scope's view across, in degrees.
  static float ViewAcross() {
    const engine::ScreenSize screen = engine::Engine::Current().Screen();
    const float tall = glm::radians(engine::Camera::Main()->FieldOfView());
    const float aspect = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    return glm::degrees(2 * std::atan(std::tan(tall / 2) * aspect));
  }

  /// Plays into the first level or opens the town, raises the scope with a finger on the aim
  /// button, drags it to the screen's last column and rests there past the edge's wait, on frames
  /// of `frameSeconds`; the finger where it rests.
  engine::Vec2 RestAtTheRightEdge(const EdgeCase& edgeCase) {
    engine::Engine::Current().SetScreen({360, 640});
    if (edgeCase.town) {
      EnterTheTown();
      engine::Engine::Current().SetScreen({360, 640});
    } else {
      StartAndPlay();
    }
    StepSeconds(1);
    RaiseTheScope();
    StepSeconds(0.3);
    engine::Vec2 finger = *engine::TouchPointOf(*AimButton());
    const float edge = Width() - 1;
    for (int step = 1; step <= 10; ++step) {
      finger.x += (edge - finger.x) / static_cast<float>(11 - step);
      engine::Get<engine::Input>().MoveTouch(0, finger);
      Step();
    }
    clock_.SetFrameSeconds(edgeCase.frameSeconds);
    StepSeconds(1.5);
    return finger;
  }
};

// However the finger leaves the edge strip, and at a phone's pace or at a few frames a second, the
// view stops turning on the frame it leaves, where the last picture in the strip showed it, or goes
// back by the slide's own drag; a lift fires where that picture aimed. No picture in the strip,
// however long its frame, turns the view further than a thirtieth of a second of the edge's pace.
TEST_P(EdgeTurnTest, TheViewStopsWhereTheLastPictureInTheStripShowedIt) {
  const EdgeCase edgeCase = GetParam();
  engine::Vec2 finger = RestAtTheRightEdge(edgeCase);
  ASSERT_FALSE(HasFatalFailure());
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  ASSERT_EQ(camera->EdgeAt(finger.x), 1) << "the finger rests in the right edge strip";
  // Degrees of yaw as pixels of the scoped view across the screen.
  const float across = ViewAcross();
  const auto pixels = [&](float degrees) { return degrees / across * Width(); };
  const auto settings = GetMainGameSettings(Root());
  const float perPixel = settings->cameraSensitivity / ShootingCameraController::DragWidth() *
                         settings->aimSenseMultiplier *
                         (engine::Camera::Main()->FieldOfView() / camera->FOVBase());
  // Degrees a second of the edge's turn through the scope.
  const float pace = settings->activeEdgeAimMovementSpeed * perPixel;
  const float before = ViewYaw();
  Step();
  const float last = ViewYaw();
  EXPECT_GT(last - before, 0) << "the edge turns the view";
  // No picture turns further on than a tenth of a second of the edge would.
  EXPECT_LE(last - before, pace / 10 * 1.01f) << "degrees in a picture";

  const auto shooting = Root().TryFindServiceDebug<ShootingController>();
  std::optional<engine::Vec3> shot;
  Subscription heard = Root().events.Subscribe<PlayerShotEvent>(
      this, [&] { shot = shooting->GetRay()->originalRay.direction; });
  const engine::Vec3 aimed = engine::Camera::Main()->Object().Forward();
  engine::Input& input = engine::Get<engine::Input>();
  constexpr float kSlide = 30;
  if (edgeCase.leave != Leave::Lift) {
    finger.x -= kSlide;
    input.MoveTouch(0, finger);
  }
  if (edgeCase.leave != Leave::SlideIn) input.ReleaseTouch(0);
  Step();
  const float next = ViewYaw();
  StepSeconds(1);
  // Only a finger still down turns the view by its slide; a lift takes no slide of its frame.
  const float drag = edgeCase.leave == Leave::SlideIn ? -kSlide * perPixel : 0;
  if (edgeCase.leave != Leave::SlideIn) {
    EXPECT_NEAR(pixels(next - last), 0, 0.05f) << "pixels: the picture after the lift";
  }
  EXPECT_NEAR(pixels(ViewYaw() - last - drag), 0, 0.05f) << "pixels: the view rests";
  if (edgeCase.leave != Leave::SlideIn) {
    ASSERT_TRUE(shot) << "the lift fired";
    const float off = glm::degrees(std::acos(std::min(1.0f, glm::dot(*shot, aimed))));
    EXPECT_LT(pixels(off), 0.05f) << "pixels from where the last picture aimed";
  }
  input.ReleaseTouch(0);
  StepSeconds(1);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeTurnTest,
    ::testing::Values(EdgeCase{Leave::Lift, 1.0 / 60}, EdgeCase{Leave::SlideIn, 1.0 / 60},
                      EdgeCase{Leave::SlideInAndLift, 1.0 / 60}, EdgeCase{Leave::Lift, 1.0 / 3},
                      EdgeCase{Leave::SlideIn, 1.0 / 3}, EdgeCase{Leave::SlideInAndLift, 1.0 / 3},
                      EdgeCase{Leave::Lift, 1.0 / 60, true},
                      EdgeCase{Leave::SlideIn, 1.0 / 3, true},
                      EdgeCase{Leave::SlideInAndLift, 1.0 / 3, true}),
    Name);

}  // namespace
}  // namespace zavudu::testing
