#include <SDL.h>

#include <algorithm>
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
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "support/engine/desktop_mouse.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// A level of the first stage, by the campaign levels won before it.
struct HoldCase {
  const char* name;
  int32_t levelsWon;
};

/// The real game at 540x960, played with the mouse through the desktop's events.
class ScopeHoldTest : public GameTest, public ::testing::WithParamInterface<HoldCase> {
 protected:
  void Mouse(glm::ivec2 to, std::optional<bool> held = std::nullopt) {
    engine::testing::PushMouse(mouse_, to, held);
    pump_->Pump();
  }

  /// Degrees between the aim and the drawn view.
  float ViewOffAim() {
    const engine::Vec2 aim = Root().TryFindServiceDebug<ShootingCameraController>()->TargetEuler();
    const engine::Vec3 aimed = engine::FromEuler({aim.x, aim.y, 0}) * engine::kForward;
    const engine::Vec3 seen = engine::Camera::Main()->Object().Forward();
    return glm::degrees(std::acos(std::min(1.0f, glm::dot(aimed, seen))));
  }

  float PlayerHealth() {
    return Root().TryFindServiceDebug<MobsManager>()->Player()->Health()->Value();
  }

  std::optional<engine::EventPump> pump_;
  /// In the desktop's units, from the window's top left.
  glm::ivec2 mouse_{0, 0};
};

// Through the scope, held ten seconds on frames of a third of a second with a hand that trembles a
// pixel at a time and comes back, in the stage's third wave (bandits behind walls) and in the boss
// wave, while the enemies, woken by a first shot, hit the player: the aim follows the finger alone
// and the drawn view stays on it. A hit shakes the view for 0.3 s by at most half a degree on each
// axis (26 scope pixels of 960 at the rifle's 18 degrees) and ends where it began: frames of a
// third of a second never show it, and frames of 1/60 s show it off the aim by less than the shake
// and the view's smoothing.
TEST_P(ScopeHoldTest, TheViewFollowsTheFingerAloneWhileTheEnemiesHitThePlayer) {
  engine::Engine::Current().SetScreen({540, 960});
  engine::Window window({.size = engine::ScreenSize{540, 960}, .offscreen = true});
  pump_.emplace(
      *engine_, window,
      engine::EventPump::DesktopMouse{.buttons = [] { return uint32_t{SDL_BUTTON_LMASK}; },
                                      .focused = [] { return true; },
                                      .takeFocus = [] {},
                                      .capture = [](bool) {}});
  ASSERT_NO_FATAL_FAILURE(PlayTheLevelAfter(GetParam().levelsWon));
  ASSERT_EQ(Root().TryFindServiceDebug<LevelSceneController>()->levelArgs.levelIndex,
            GetParam().levelsWon);
  StepSeconds(2);
  const engine::Control* aimButton = AimButton();
  ASSERT_TRUE(aimButton);
  const engine::Vec2 button = *engine::TouchPointOf(*aimButton);
  mouse_ = {static_cast<int>(button.x), static_cast<int>(960 - button.y)};
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto raise = [&] {
    Mouse(mouse_, true);
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
    StepSeconds(0.3);
  };
  // A first shot, which the enemies answer.
  ASSERT_NO_FATAL_FAILURE(raise());
  Mouse(mouse_, false);
  StepSeconds(2);
  ASSERT_NO_FATAL_FAILURE(raise());
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::Vec2 held = camera->TargetEuler();
  const float health = PlayerHealth();

  clock_.SetFrameSeconds(1.0 / 3);
  // Up-left, back, right, down: after each round the finger is where it began.
  constexpr glm::ivec2 kTremble[] = {{0, 0}, {-1, -1}, {0, 0}, {1, 0}, {0, 1}, {0, 0}};
  for (int frame = 0; frame < 30; ++frame) {
    Mouse(mouse_ + kTremble[frame % 6]);
    Step();
    ASSERT_LT(ViewOffAim(), 0.01f) << "degrees between the drawn view and the aim, frame " << frame;
    if (frame % 6 == 5) {
      ASSERT_EQ(camera->TargetEuler(), held) << "the aim, frame " << frame;
    }
  }
  clock_.SetFrameSeconds(1.0 / 60);
  float shaken = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Mouse(mouse_ + kTremble[frame / 10 % 6]);
    Step();
    shaken = std::max(shaken, ViewOffAim());
  }
  EXPECT_LT(PlayerHealth(), health) << "the enemies hit the player";
  EXPECT_GT(shaken, 0.1f) << "degrees: the hits shook the view";
  EXPECT_LT(shaken, 0.75f) << "degrees: half a degree on each axis, and the view's smoothing";
  Mouse(mouse_, false);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(FirstStage, ScopeHoldTest,
                         ::testing::Values(HoldCase{"behind_walls", 2}, HoldCase{"boss", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zavudu::testing
