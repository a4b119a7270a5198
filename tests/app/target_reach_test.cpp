#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/scene/camera_view_anchors.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/city/city_builder_controller.h"
#include "meta/menu/main_ui_model.h"
#include "support/app/game_test.h"
#include "support/engine/screen_size_name.h"
#include "tables/battle/mob_tables.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// The campaign's levels, the patrol's included.
constexpr int32_t kCampaignLevels = 14;

/// Pitch (x, down positive) and yaw (y) from `from` to `point`, in degrees.
engine::Vec2 TurnTo(engine::Vec3 from, engine::Vec3 point) {
  const engine::Vec3 d = point - from;
  return {-glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z))), glm::degrees(std::atan2(d.x, d.z))};
}

/// Where a finger starts a drag, and how far it may go each way before it meets the window's side
/// or its turning strip, in pixels; the turn of one pixel's drag up, in degrees.
struct Drag {
  engine::Vec2 from;
  float left, right, up, down;
  float degreesPerPixel;

  /// How many holds of this drag turn the view by `turn` (pitch, yaw) degrees.
  float Holds(engine::Vec2 turn) const {
    const float across = turn.y / degreesPerPixel;
    const float upwards = -turn.x / degreesPerPixel;
    return std::max({across / right, -across / left, upwards / up, -upwards / down});
  }
};

class TargetReachTest : public GameTest, public ::testing::WithParamInterface<engine::ScreenSize> {
 protected:
  TargetReachTest() {
    options_.screen = GetParam();
    engine_->SetScreen(GetParam());
  }

  /// A real drag of 20 pixels up from `from`, through the raised scope when `from` is the aim
  /// button, then the finger lifted after the scope is lowered, without a shot. The view is put
  /// back where it was.
  Drag Measure(engine::Vec2 from, bool scope, const std::string& shot) {
    const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    float strip = 0;
    while (camera->EdgeAt(strip) != 0) strip += 1;
    const engine::Vec2 start = camera->TargetEuler();
    engine::Input& input = engine::Get<engine::Input>();
    input.PressTouch(0, from);
    Step();
    if (scope) {
      EXPECT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
      Step(2);
      if (!shot.empty()) SaveShot(shot);
    }
    EXPECT_EQ(aiming->IsAiming(), scope);
    const float before = camera->TargetEuler().x;
    input.MoveTouch(0, from + engine::Vec2(0, 20));
    Step();
    const float perPixel = (before - camera->TargetEuler().x) / 20;
    aiming->SetUserAiming(false);
    input.ReleaseTouch(0);
    Step(30);
    camera->SetTargetEuler(start);
    StepSeconds(0.5);
    const engine::ScreenSize size = engine::Engine::Current().Screen();
    return {from,   from.x - strip, size.width - strip - from.x, size.height - from.y,
            from.y, perPixel};
  }

  /// The aim points of the targets: every shown enemy's head, or with `everyMob` every mob of the
  /// town, the signs that are still closed included.
  std::vector<std::pair<int32_t, engine::Vec3>> Targets(bool everyMob) {
    std::vector<std::pair<int32_t, engine::Vec3>> targets;
    for (const auto& mob : Root().TryFindServiceDebug<MobsManager>()->EnemyMobs()) {
      if (!mob || mob->IsDead() || !mob->IsMobLoaded || !mob->Entry || !mob->Instance()) continue;
      // A town's sign opens only with the first collect of the safe, and stands where it will.
      if (!everyMob && !mob->Instance()->ActiveInHierarchy()) continue;
      if (!everyMob && !MobsUtils::IsLevelTarget(*mob->Entry)) continue;
      const engine::SceneObject* head = mob->HeadShotTarget ? mob->HeadShotTarget.Get()
                                        : mob->Head         ? mob->Head.Get()
                                                            : mob->Instance();
      targets.emplace_back(mob->Entry->Id, head->Position());
    }
    return targets;
  }

  /// From the view that the level opens with, every target stands inside the view's bounds, and a
  /// look round, a drag from the window's middle out of the scope, faces it in one hold. In a wave
  /// the scope raised at once and dragged from the aim button reaches every head too, in one hold
  /// in every window, and from each head every other one; the town's targets stand too far apart
  /// for that, and its arrows point the way to its signs.
  void CheckReach(const std::string& name, bool everyMob, const std::string& shot = {}) {
    const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
    const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
    ASSERT_TRUE(scene && camera && scene->CameraHierarchy);
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    ASSERT_TRUE(StepUntil([&] { return aim && engine::TouchPointOf(*aim->Button); }, 600));
    if (!shot.empty()) SaveShot(shot);
    const engine::ScreenSize size = engine::Engine::Current().Screen();
    const Drag look = Measure({size.width / 2.0f, size.height / 2.0f}, false, {});
    const Drag scope =
        Measure(*engine::TouchPointOf(*aim->Button), true, shot.empty() ? shot : shot + "-scope");
    const engine::Vec2 start = camera->TargetEuler();
    const engine::Vec4 bounds = camera->ViewBounds();
    const engine::Vec3 eye = scene->CameraHierarchy->Object().Position();
    const auto targets = Targets(everyMob);
    EXPECT_FALSE(targets.empty()) << name;
    for (const auto& [id, point] : targets) {
      const engine::Vec2 at = TurnTo(eye, point);
      const engine::Vec2 turn = at - start;
      const std::string what =
          Format("{0}, mob {1}: {2} degrees across and {3} down", name, id, turn.y, turn.x);
      EXPECT_TRUE(at.y >= bounds.x && at.y <= bounds.x + bounds.z) << what;
      EXPECT_TRUE(at.x >= bounds.y && at.x <= bounds.y + bounds.w) << what;
      if (!everyMob) {
        EXPECT_LE(scope.Holds(turn), 1) << what << " through the scope";
      }
      EXPECT_LE(look.Holds(turn), 1) << what << " out of the scope";
    }
    if (!everyMob) CheckRaiseToRaise(name, scope, eye, targets);
  }

  /// Through the scope, from the view that faces any head of the wave, every other one is one hold
  /// up or down away from the aim button; across, the edges turn the view on.
  static void CheckRaiseToRaise(const std::string& name, const Drag& scope, engine::Vec3 eye,
                                const std::vector<std::pair<int32_t, engine::Vec3>>& targets) {
    for (const auto& [fromId, from] : targets) {
      for (const auto& [toId, to] : targets) {
        engine::Vec2 turn = TurnTo(eye, to) - TurnTo(eye, from);
        turn.y = 0;
        EXPECT_LE(scope.Holds(turn), 1)
            << Format("{0}: from mob {1} to mob {2}, {3} degrees down", name, fromId, toId, turn.x);
      }
    }
  }
};

TEST_P(TargetReachTest, EveryHeadOfEveryWaveIsADragAway) {
  StartAndPlay();
  for (int32_t level = 0; level < kCampaignLevels; ++level) {
    if (level > 0) {
      ASSERT_NO_FATAL_FAILURE(PlayOnFrom(level));
    }
    StepSeconds(1);
    const engine::ScreenSize size = GetParam();
    const std::string shot = level == 0 || level == 3
                                 ? Format("wave-{0}-{1}x{2}", level + 1, size.width, size.height)
                                 : "";
    ASSERT_NO_FATAL_FAILURE(CheckReach(Format("level {0}", level + 1), false, shot));
  }
  TakeReports();
}

// In the town the signs to build, the safe and the station.
TEST_P(TargetReachTest, EveryTargetOfTheTownIsADragAway) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  StepSeconds(1);
  const engine::ScreenSize size = GetParam();
  ASSERT_NO_FATAL_FAILURE(
      CheckReach("the town", true, Format("town-{0}x{1}", size.width, size.height)));
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Windows, TargetReachTest, engine::testing::ThreeWindows(),
                         engine::testing::ScreenSizeName());

}  // namespace
}  // namespace zavudu::testing
