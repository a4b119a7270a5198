#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

struct RaiseCase {
  engine::ScreenSize size;
  double frameSeconds;
};

std::string Name(const ::testing::TestParamInfo<RaiseCase>& info) {
  const int perSecond = static_cast<int>(std::lround(1 / info.param.frameSeconds));
  return std::to_string(info.param.size.width) + "x" + std::to_string(info.param.size.height) +
         "At" + std::to_string(perSecond) + "Fps";
}

/// The first level in an upright and a wide window, on a phone's frames and on a slow one's, its
/// scope raised by a finger on the aim button.
class ScopeRaiseTest : public GameTest, public ::testing::WithParamInterface<RaiseCase> {
 protected:
  /// The yaw that the player sees, in degrees.
  static float ViewYaw() {
    const engine::Vec3 forward = engine::Camera::Main()->Object().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
  }

  void SetUp() override {
    engine::Engine::Current().SetScreen(GetParam().size);
    StartAndPlay();
    StepSeconds(1);
    clock_.SetFrameSeconds(GetParam().frameSeconds);
  }

  /// Where a finger presses the aim button once it can.
  std::optional<engine::Vec2> AimButtonPoint() {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!aim || !aim->Button) return std::nullopt;
    if (!StepUntil([&] { return engine::TouchPointOf(*aim->Button).has_value(); }, 600))
      return std::nullopt;
    return engine::TouchPointOf(*aim->Button);
  }

  /// Drags the pressed finger by `dx` pixels in five steps, one a frame.
  void Drag(engine::Vec2& finger, float dx) {
    for (int step = 0; step < 5; ++step) {
      finger.x += dx / 5;
      engine::Get<engine::Input>().MoveTouch(0, finger);
      Step();
    }
  }

  /// A quarter of a 1000 pixels wide window, as much of a narrower one.
  float QuarterWidth() const { return 250.0f * GetParam().size.width / 1000; }
};

// A drag that starts a moment after the press on the aim button, while the scope still rises or
// once it is up, turns the aim and the view as far as the same drag does once the scope is up:
// none of it waits for the zoom. (Only a move within the press's own frame turns nothing: a pointer
// starts its press where the frame finds it, with no movement.)
TEST_P(ScopeRaiseTest, ADragRightAfterThePressTurnsTheScopeFromItsFirstStep) {
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  for (const double delay : {0.05, 0.2, 0.5}) {
    SCOPED_TRACE(::testing::Message() << "the drag " << delay << " s after the press");
    std::optional<engine::Vec2> finger = AimButtonPoint();
    ASSERT_TRUE(finger) << "a finger reaches the aim button";
    engine::Get<engine::Input>().PressTouch(0, *finger);
    // At least one frame: the press is taken before the finger moves.
    Step(std::max(1, static_cast<int>(std::lround(delay / GetParam().frameSeconds))));
    const float pressed = camera->TargetEuler().y;
    const float pressedView = ViewYaw();
    Drag(*finger, QuarterWidth());
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 240)) << "the scope is up";
    StepSeconds(0.5);
    const float early = camera->TargetEuler().y - pressed;
    const float earlySeen = ViewYaw() - pressedView;
    const float up = camera->TargetEuler().y;
    const float upView = ViewYaw();
    Drag(*finger, -QuarterWidth());
    StepSeconds(0.5);
    const float late = up - camera->TargetEuler().y;
    ASSERT_GT(late, 0) << "the scope turned left with the finger once up";
    EXPECT_NEAR(early, late, late * 0.02f) << "the early drag turned the aim as far";
    EXPECT_NEAR(earlySeen, upView - ViewYaw(), late * 0.05f) << "and the view";
    engine::Get<engine::Input>().ReleaseTouch(0);
    // The rifle fired as the finger lifted: the next raise waits for its bolt.
    StepSeconds(2.5);
  }
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Raised again, the scope opens where the player last aimed: after every shot, and after the
// magazine ran dry and the rifle reloaded, the aim and the view stand where the last raise left
// them.
TEST_P(ScopeRaiseTest, TheScopeReopensWhereItLastAimedThroughShotsAndReloads) {
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const StatModel& ammo =
      *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob->GetStat(GameStats::Ammo);
  const float magazine = ammo.Value();
  int reloads = 0;
  for (int raise = 0; raise < magazine + 2; ++raise) {
    SCOPED_TRACE(::testing::Message() << "raise " << raise);
    std::optional<engine::Vec2> finger = AimButtonPoint();
    ASSERT_TRUE(finger) << "a finger reaches the aim button";
    const engine::Vec2 aimed = camera->TargetEuler();
    const float seen = ViewYaw();
    reloads += ammo.Value() == magazine && raise > 0;
    engine::Get<engine::Input>().PressTouch(0, *finger);
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 2400)) << "the scope is up";
    EXPECT_EQ(camera->TargetEuler(), aimed) << "the scope opened on the last aim";
    EXPECT_NEAR(ViewYaw(), seen, 0.01f) << "and showed it";
    SaveShot(Name({GetParam(), 0}) + "_reopened_" + std::to_string(raise));
    // Aim a little aside, alternately right and left, and rest there before the lift fires.
    Drag(*finger, (raise % 2 ? -0.3f : 0.3f) * QuarterWidth());
    StepSeconds(0.6);
    SaveShot(Name({GetParam(), 0}) + "_aimed_" + std::to_string(raise));
    engine::Get<engine::Input>().ReleaseTouch(0);
    StepSeconds(0.8);
  }
  EXPECT_GE(reloads, 1) << "the rifle reloaded between two raises";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, ScopeRaiseTest,
                         ::testing::Values(RaiseCase{{360, 640}, 1.0 / 60},
                                           RaiseCase{{360, 640}, 0.25},
                                           RaiseCase{{1000, 600}, 1.0 / 60},
                                           RaiseCase{{1000, 600}, 0.25}),
                         Name);

}  // namespace
}  // namespace zavudu::testing
