#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "support/app/game_test.h"
#include "tables/ids/stat_ids.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// How the finger holds the scope through the reload, and the length of a frame.
struct Hold {
  bool liftForTheReload;
  double frameSeconds;
  /// The finger's pixels in each frame.
  float pixels;
};

/// The real game in the crank gun's level 2-4, whose hero the enemies cannot kill, and a finger
/// that holds its scope.
class GatlingReloadTest : public GameTest, public ::testing::WithParamInterface<Hold> {
 protected:
  static const engine::Control* AimButton() {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    const engine::Control* button = aim && aim->Button ? aim->Button.Get() : nullptr;
    return button && engine::TouchPointOf(*button) ? button : nullptr;
  }
  PlayerMobController& Player() { return *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob; }
  void PlayLevel(int levelsComplete) {
    StartGame();
    ASSERT_TRUE(GiveConsent());
    ASSERT_TRUE(PlayUntil([this] { return Playing(); }));
    CampaignLevelsProvider::SetLevelsComplete(*Permanent(), levelsComplete);
    RelaunchGame();
    ASSERT_TRUE(PlayUntil([this] {
      PassTheScreensBefore();
      return Playing() && AimButton();
    }));
    Player().StatsHolder->GetStat(GameStats::Hp).SetInitialValue(1e6f);
  }
  /// Keeps a picture of the slow frames' finger that holds the scope through the reload.
  void Keep(const Hold& hold, const std::string& moment) {
    if (!hold.liftForTheReload && hold.frameSeconds > 0.1) SaveShot("gatling-reload-" + moment);
  }
};

// The crank gun of 2-4 in a tall window empties its drum through a held scope, which the reload
// lowers. The finger that holds the scope through the reload aims on with it at the scope's rate,
// so that the scope comes back up where the drag would have turned it through the sight, where at
// the wide view's rate it came back more than twice as far off as elsewhere. A finger that lets go
// for the reload and looks around turns the wide view at its own rate, and the scope raised again
// comes back where it aimed. Either way the scope then turns with the finger as before, each
// frame's drag to and fro answering at once, and rests when the finger does; at sixty frames a
// second and at three.
TEST_P(GatlingReloadTest, TheScopeComesBackUpWhereTheFingerAimedIt) {
  const Hold hold = GetParam();
  engine::Engine::Current().SetScreen({540, 960});
  PlayLevel(7);
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const GunModel& gun = Root().TryFindServiceDebug<ShootingController>()->Gun();
  const int kFrames = static_cast<int>(20 / hold.frameSeconds);
  // A pixel's turn by the camera's rule, in the wide view and at the scope's full zoom.
  const float wide = 98.0f / 540 * 1.15f;
  const float scoped = wide * 35 / camera->FOVBase();
  engine::Input& input = engine::Get<engine::Input>();
  engine::Vec2 finger = *engine::TouchPointOf(*AimButton());
  clock_.SetFrameSeconds(hold.frameSeconds);
  input.PressTouch(0, finger);
  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, kFrames));
  // Drags the finger by `dx` pixels in one frame, and tells the aim's turn per pixel.
  const auto drag = [&](float dx) {
    const float before = camera->TargetEuler().y;
    finger.x += dx;
    input.MoveTouch(0, finger);
    Step();
    return (camera->TargetEuler().y - before) / dx;
  };
  float dir = 1;
  const auto toAndFro = [&] {
    dir = -dir;
    return drag(dir * hold.pixels);
  };
  for (int frame = 0; frame < 4; ++frame)
    EXPECT_NEAR(toAndFro(), scoped, scoped * 0.02f) << "through the scope before the reload";
  engine::Vec2 aimed = camera->TargetEuler();
  Keep(hold, "before");
  ASSERT_TRUE(StepUntil([&] { return gun.IsReloading(); }, kFrames)) << "the drum empties";
  ASSERT_FALSE(aiming->IsAiming()) << "the reload lowers the scope";
  if (hold.liftForTheReload) {
    input.ReleaseTouch(0);
    Step(2);
    finger = {270, 600};
    ASSERT_FALSE(engine::ControlAt(finger)) << "the finger looks around on the open field";
    input.PressTouch(0, finger);
    Step();
    for (int frame = 0; frame < 4; ++frame)
      EXPECT_NEAR(toAndFro(), wide, wide * 0.02f) << "the wide view while reloading";
    input.ReleaseTouch(0);
    ASSERT_TRUE(StepUntil([&] { return !gun.IsReloading() && AimButton(); }, kFrames));
    finger = *engine::TouchPointOf(*AimButton());
    input.PressTouch(0, finger);
  } else {
    ASSERT_TRUE(StepUntil([&] { return engine::Camera::Main()->FieldOfView() == 75; }, kFrames));
    for (int frame = 0; frame < 3; ++frame)
      EXPECT_NEAR(drag(-hold.pixels), scoped, scoped * 0.02f) << "the held finger while reloading";
    aimed.y -= 3 * hold.pixels * scoped;
    ASSERT_TRUE(gun.IsReloading());
    Keep(hold, "reloading");
  }
  ASSERT_TRUE(StepUntil([&] { return aiming->IsAiming() && aiming->Progress() >= 1; }, kFrames));
  EXPECT_NEAR(camera->TargetEuler().x, aimed.x, 1e-4f) << "the scope comes back where it aimed";
  EXPECT_NEAR(camera->TargetEuler().y, aimed.y, 1e-4f) << "the scope comes back where it aimed";
  Keep(hold, "back");
  for (int frame = 0; frame < 6; ++frame)
    EXPECT_NEAR(toAndFro(), scoped, scoped * 0.02f) << "through the scope after the reload";
  const engine::Vec2 rest = camera->TargetEuler();
  StepSeconds(1);
  EXPECT_EQ(camera->TargetEuler(), rest) << "the scope rests with the finger";
  input.ReleaseTouch(0);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Holds, GatlingReloadTest,
                         ::testing::Values(Hold{false, 1.0 / 60, 3}, Hold{false, 0.3, 66},
                                           Hold{true, 1.0 / 60, 3}, Hold{true, 0.3, 66}));

}  // namespace
}  // namespace zavudu::testing
