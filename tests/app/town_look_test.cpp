#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/event_pump.h"
#include "engine/backend/window.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "meta/city/city_builder_controller.h"
#include "meta/menu/main_ui_model.h"
#include "support/app/game_test.h"
#include "support/engine/desktop_mouse.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// A player's window and the length of its frames.
struct Window {
  engine::ScreenSize screen;
  double frameSeconds;
};

std::string NameOf(const Window& window) {
  return std::to_string(window.screen.width) + "x" + std::to_string(window.screen.height) +
         (window.frameSeconds > 0.1 ? "_slow" : "_smooth");
}

/// The town of a player who has won the first stage, in a window of their own.
class TownLookTest : public GameTest, public ::testing::WithParamInterface<Window> {
 protected:
  void EnterTheTown() {
    engine::Engine::Current().SetScreen(GetParam().screen);
    ASSERT_NO_FATAL_FAILURE(GameTest::EnterTheTown());
    StepSeconds(1);
    camera_ = Root().TryFindServiceDebug<ShootingCameraController>();
    ASSERT_TRUE(camera_);
  }

  /// A point 20 m ahead of the view as it is now.
  static engine::Vec3 Ahead() {
    const engine::SceneObject& eye = engine::Camera::Main()->Object();
    return eye.Position() + eye.Forward() * 20.0f;
  }

  /// Where `point` shows on the screen across, in pixels.
  static float SeenX(engine::Vec3 point) {
    return engine::Camera::Main()->WorldToScreenPoint(point).x;
  }

  /// Moves the pressed finger across by `dx` pixels, `step` pixels a frame.
  void DragAcross(engine::Vec2& finger, float dx, float step) {
    const float end = finger.x + dx;
    while (finger.x != end) {
      finger.x = dx > 0 ? std::min(end, finger.x + step) : std::max(end, finger.x - step);
      engine::Get<engine::Input>().MoveTouch(0, finger);
      Step();
    }
  }

  float Yaw() const { return camera_->TargetEuler().y; }

  /// A height, from the screen's foot, at which a press at `x` reaches the open view and no
  /// button, as near the middle as there is one.
  static float OpenViewY(float x) {
    const float height = static_cast<float>(engine::Engine::Current().Screen().height);
    for (const float share : {0.5f, 0.6f, 0.4f, 0.7f, 0.3f, 0.75f, 0.25f, 0.8f, 0.2f})
      if (!engine::ControlAt({x, share * height})) return share * height;
    ADD_FAILURE() << "buttons all the way up the screen at " << x;
    return height / 2;
  }

  Ref<ShootingCameraController> camera_;
};

/// An open-view drag: where it starts across the screen, as a share of the width, how far it goes
/// and how fast, as shares of the width too, from a view turned `fromYaw` degrees.
struct Drag {
  float start;
  float length;
  float perFrame;
  float fromYaw;
};

// Out of the scope a drag turns the town's view by the same angle for each pixel the finger goes,
// whatever its speed, length or starting point and however long the frames: the turn follows the
// finger to the way it went (right turns right, as through the scope), the view settles where
// the finger left it and stays there, and a drag past the view's bound stops at it and turns
// back at once with a drag back.
using TownDragTest = TownLookTest;

TEST_P(TownDragTest, TurnsTheViewBySameAngleForEachPixel) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  clock_.SetFrameSeconds(GetParam().frameSeconds);
  const float width = static_cast<float>(GetParam().screen.width);
  // Drags measured in the pixels a drag turns by, which turn as far in every window.
  const float dragWidth = ShootingCameraController::DragWidth();
  const engine::Vec4 bounds = camera_->ViewBounds();
  std::optional<float> perPixel;
  for (const Drag drag :
       {Drag{0.3f, 0.1f, 0.01f, -20}, Drag{0.3f, 0.1f, 0.002f, -20}, Drag{0.3f, 0.1f, 0.05f, -20},
        Drag{0.1f, 0.12f, 0.1f, -20}, Drag{0.1f, 0.4f, 0.01f, -20}, Drag{0.5f, -0.1f, 0.01f, 20},
        Drag{0.9f, -0.3f, 0.025f, 20}}) {
    const std::string what = "a drag of " + std::to_string(drag.length) + " from " +
                             std::to_string(drag.start) + " by " + std::to_string(drag.perFrame);
    camera_->SetTargetEuler({7, drag.fromYaw});
    StepSeconds(1.5);
    const float before = Yaw();
    engine::Vec2 finger{drag.start * width, OpenViewY(drag.start * width)};
    engine::Get<engine::Input>().PressTouch(0, finger);
    Step();
    ASSERT_FALSE(Root().TryFindServiceDebug<PlayerAimingController>()->IsAiming()) << what;
    DragAcross(finger, drag.length * dragWidth, drag.perFrame * dragWidth);
    engine::Get<engine::Input>().ReleaseTouch(0);
    const float lifted = Yaw();
    const float turned = lifted - before;
    EXPECT_GT(turned * drag.length, 0) << what << " turns the view the way the finger went";
    const float rate = turned / (drag.length * dragWidth);
    if (!perPixel) perPixel = rate;
    EXPECT_NEAR(rate, *perPixel, *perPixel * 1e-3f) << what << ": degrees per pixel";
    // The view catches up with the aim, and no spring takes it back.
    StepSeconds(1);
    const engine::Vec3 settled = Ahead();
    StepSeconds(2);
    EXPECT_NEAR(SeenX(settled), width / 2, 0.5f) << what << ": the view holds where it settled";
    EXPECT_EQ(Yaw(), lifted) << what;
  }

  // Past the right bound the turn stops at it; a drag back turns from there at the same rate.
  camera_->SetTargetEuler({7, bounds.x + bounds.z - 3});
  StepSeconds(1.5);
  engine::Vec2 finger{0.2f * width, OpenViewY(0.2f * width)};
  engine::Get<engine::Input>().PressTouch(0, finger);
  Step();
  DragAcross(finger, 0.5f * dragWidth, 0.02f * dragWidth);
  EXPECT_EQ(Yaw(), bounds.x + bounds.z) << "the turn stops at the bound";
  DragAcross(finger, -0.1f * dragWidth, 0.02f * dragWidth);
  EXPECT_NEAR(Yaw(), bounds.x + bounds.z - 0.1f * dragWidth * *perPixel, 1e-3f)
      << "the drag back turns back by all of its pixels";
  engine::Get<engine::Input>().ReleaseTouch(0);
  const float released = Yaw();
  StepSeconds(2);
  EXPECT_EQ(Yaw(), released) << "nothing springs back from the bound";
  clock_.SetFrameSeconds(1.0 / 60);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TownDragTest,
                         ::testing::Values(Window{{1000, 600}, 1.0 / 60}, Window{{1000, 600}, 0.3},
                                           Window{{360, 640}, 1.0 / 60}, Window{{360, 640}, 0.3}),
                         [](const auto& info) { return NameOf(info.param); });

// Through the town's scope a drag to the right turns the view right, as out of it, and a finger
// that then rests on the screen's right edge turns the view on at one pace for as long as it
// rests, once it has waited there a moment: over four seconds the view moves by the same pixels
// in every third of a second, and never speeds up.
using TownEdgeTest = TownLookTest;

TEST_P(TownEdgeTest, TurnsTheScopeAtOnePaceForAsLongAsTheFingerRests) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(StepUntil([&] { return aim && engine::TouchPointOf(*aim->Button); }, 600));
  engine::Vec2 finger = *engine::TouchPointOf(*aim->Button);
  engine::Get<engine::Input>().PressTouch(0, finger);
  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
  StepSeconds(0.3);
  FaceTheViewsBound(-1);
  clock_.SetFrameSeconds(GetParam().frameSeconds);
  const float width = static_cast<float>(GetParam().screen.width);
  const float before = Yaw();
  DragAcross(finger, 20, 10);
  EXPECT_GT(Yaw(), before) << "a drag to the right turns the scope right";
  DragAcross(finger, width - 1 - finger.x, 10);
  ASSERT_EQ(camera_->EdgeAt(finger.x), 1) << "the finger rests in the right edge's strip";

  StepSeconds(0.9);  // The edge's wait, and the view's catching up with the drag.
  const engine::Vec3 point = Ahead();
  std::vector<float> moved, turned;
  float seen = SeenX(point), yaw = Yaw();
  for (int third = 0; third < 10; ++third) {
    StepSeconds(0.3);
    moved.push_back(seen - SeenX(point));
    turned.push_back(Yaw() - yaw);
    seen = SeenX(point);
    yaw = Yaw();
  }
  EXPECT_GT(turned.front(), 0) << "the edge turns the view right";
  for (size_t third = 1; third < moved.size(); ++third) {
    EXPECT_NEAR(turned[third], turned.front(), turned.front() * 0.01f) << "degrees, " << third;
    EXPECT_NEAR(moved[third], moved.front(), 1.0f) << "pixels in third " << third;
  }
  SaveShot("town-edge-" + NameOf(GetParam()));
  engine::Get<engine::Input>().ReleaseTouch(0);
  clock_.SetFrameSeconds(1.0 / 60);
  StepSeconds(1);
  TakeReports();
}

INSTANTIATE_TEST_SUITE_P(Windows, TownEdgeTest,
                         ::testing::Values(Window{{1000, 600}, 1.0 / 60}, Window{{1000, 600}, 0.3},
                                           Window{{360, 640}, 1.0 / 60}, Window{{360, 640}, 0.3}),
                         [](const auto& info) { return NameOf(info.param); });

// The desktop's mouse, held and moved across the town's open view 100 pixels in steps of 10, turns
// it by the same angle as a finger's drag does, from wherever it starts and whether each frame
// brings one of its motions or several of them.
class TownMouseTest : public TownLookTest {
 protected:
  /// Tells the desktop's pump of the motion to `to`, and of the left button's press or release.
  void Mouse(glm::ivec2 to, std::optional<bool> held = std::nullopt) {
    engine::testing::PushMouse(mouse_, to, held);
  }

  /// In the desktop's units, from the window's top left.
  glm::ivec2 mouse_{0, 0};
};

TEST_P(TownMouseTest, TurnsTheViewAsAFingerDoes) {
  ASSERT_NO_FATAL_FAILURE(EnterTheTown());
  engine::Window window({.size = GetParam().screen, .offscreen = true});
  engine::EventPump pump(
      *engine_, window,
      engine::EventPump::DesktopMouse{.buttons = [] { return uint32_t{SDL_BUTTON_LMASK}; },
                                      .focused = [] { return true; },
                                      .takeFocus = [] {},
                                      .capture = [](bool) {}});
  clock_.SetFrameSeconds(GetParam().frameSeconds);
  const float width = static_cast<float>(GetParam().screen.width);
  const float height = static_cast<float>(GetParam().screen.height);
  // A finger's turn for a drag of 100 pixels, out of the scope.
  camera_->SetTargetEuler({7, -20});
  StepSeconds(1.5);
  engine::Vec2 finger{0.3f * width, OpenViewY(0.3f * width)};
  engine::Get<engine::Input>().PressTouch(0, finger);
  Step();
  DragAcross(finger, 100, 10);
  engine::Get<engine::Input>().ReleaseTouch(0);
  const float fingerTurn = Yaw() + 20;
  ASSERT_GT(fingerTurn, 1) << "degrees: the finger turned the view";
  Step();
  for (const float start : {0.3f, 0.15f, 0.4f}) {
    for (const int motionsAFrame : {1, 4}) {
      camera_->SetTargetEuler({7, -20});
      StepSeconds(1.5);
      const float before = Yaw();
      Mouse({static_cast<int>(start * width), static_cast<int>(height - OpenViewY(start * width))},
            true);
      pump.Pump();
      Step();
      for (int motion = 0; motion < 10;) {
        for (int inFrame = 0; inFrame < motionsAFrame && motion < 10; ++inFrame, ++motion)
          Mouse({mouse_.x + 10, mouse_.y});
        pump.Pump();
        Step();
      }
      Mouse(mouse_, false);
      pump.Pump();
      Step();
      EXPECT_NEAR(Yaw() - before, fingerTurn, 1e-3f)
          << "from " << start << " of the width, " << motionsAFrame << " motions a frame";
    }
  }
  clock_.SetFrameSeconds(1.0 / 60);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

INSTANTIATE_TEST_SUITE_P(Windows, TownMouseTest,
                         ::testing::Values(Window{{1000, 600}, 1.0 / 60}, Window{{1000, 600}, 0.3},
                                           Window{{360, 640}, 0.3}),
                         [](const auto& info) { return NameOf(info.param); });

}  // namespace
}  // namespace zavudu::testing
