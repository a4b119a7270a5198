#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "core/input/input_manager.h"
#include "engine/backend/event_pump.h"
#include "engine/backend/window.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/input/control.h"
#include "engine/ui/input/hit_test.h"
#include "engine/ui/rect_transform.h"
#include "foundation/text/format.h"
#include "gameplay/aiming/player_aiming_controller.h"
#include "gameplay/aiming/shooting_camera_controller.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_detected_by_enemies.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/gun_model.h"
#include "gameplay/shooting/shooting_controller.h"
#include "gameplay/stats/stat_model.h"
#include "support/app/game_test.h"
#include "tables/ids/stat_ids.h"
#include "ui/battle/aim/ui_aim_controller.h"
#include "ui/battle/hud/ui_active_edges.h"
#include "ui/battle/hud/ui_reloading.h"
#include "ui/framework/screen_views.h"

namespace zavudu::testing {
namespace {

/// The real game in its first level, looked around and aimed by a finger.
class AimingTest : public GameTest {
 protected:
  /// The yaw that the player sees, in degrees.
  static float ViewYaw() {
    const engine::Vec3 forward = engine::Camera::Main()->Object().Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
  }

  /// The pitch that the player sees, in degrees, down positive as the camera's.
  static float ViewPitch() {
    return glm::degrees(std::asin(-engine::Camera::Main()->Object().Forward().y));
  }

  /// The yaw, in degrees, past which the battle camera turns no further to the right.
  float RightBound() {
    const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
    return camera->ViewBounds().x + camera->ViewBounds().z;
  }

  engine::Vec2 Screen() {
    const engine::ScreenSize size = engine::Engine::Current().Screen();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
  }

  /// Starts the first level and holds the aim button until the scope is up, as a finger does: the
  /// finger on the button, or nothing when the button or the scope does not come.
  std::optional<engine::Vec2> HoldTheScopeUp() {
    StartAndPlay();
    StepSeconds(1);
    return RaiseTheScope();
  }

  /// Holds the aim button of a level that plays until the scope is up, as `HoldTheScopeUp`.
  std::optional<engine::Vec2> RaiseTheScope() {
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    if (!aim || !aim->Button || !engine::TouchPointOf(*aim->Button)) return std::nullopt;
    const engine::Vec2 finger = *engine::TouchPointOf(*aim->Button);
    engine::Get<engine::Input>().PressTouch(0, finger);
    const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
    if (!StepUntil([&] { return aiming->Progress() >= 1; }, 120)) return std::nullopt;
    StepSeconds(0.3);
    return finger;
  }

  /// Lifts the finger and fails on anything that the game reported.
  void LetGo() {
    engine::Get<engine::Input>().ReleaseTouch(0);
    Step(2);
    for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
  }

  /// Moves the pressed finger by `dx` pixels over `frames` frames.
  void MoveFinger(engine::Vec2& finger, float dx, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      finger.x += dx / frames;
      engine::Get<engine::Input>().MoveTouch(0, finger);
      Step();
    }
  }
};

// Through the scope the view moves with the finger and rests when it rests: a drag from the aim
// button towards the right edge turns it, and then no further.
TEST_F(AimingTest, TheScopeFollowsTheFingerAndStopsWithIt) {
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  engine::Vec2 finger = *held;
  const float before = ViewYaw();
  MoveFinger(finger, Screen().x * 0.12f, 10);
  StepSeconds(0.15);
  const float moved = ViewYaw() - before;
  EXPECT_GT(moved, 0.2f) << "the view turned right with the finger";
  StepSeconds(2);
  EXPECT_NEAR(ViewYaw() - before, moved, 0.05f) << "and stopped when the finger did";
  LetGo();
}

// A drag made in pieces, with the finger held still for seconds between them, adds up: each piece
// turns the scope on from where the last one left it, through the hold that the rests start, and
// the release fires where the whole drag aimed.
TEST_F(AimingTest, PiecesOfOneDragWithLongRestsBetweenThemAddUp) {
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  engine::Vec2 finger = *held;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const float start = camera->TargetEuler().y;
  const float piece = Screen().x * 0.05f;
  MoveFinger(finger, piece, 8);
  const float turn = camera->TargetEuler().y - start;
  ASSERT_GT(turn, 0.5f) << "degrees: the first piece turned the scope";
  for (const float pieces : {2.0f, 3.0f}) {
    StepSeconds(4);
    MoveFinger(finger, piece, 8);
    EXPECT_NEAR(camera->TargetEuler().y - start, pieces * turn, 0.01f)
        << "degrees after " << pieces << " pieces";
  }
  StepSeconds(1);
  const float seen = ViewYaw();
  LetGo();
  StepSeconds(1);
  EXPECT_NEAR(ViewYaw(), seen, 0.02f) << "the release keeps the view";
}

/// A window's size, as a player's `--size` gives it.
struct WindowSize {
  int width;
  int height;
};

class AimingInWindowTest : public AimingTest, public ::testing::WithParamInterface<WindowSize> {};

// In every window shape, a finger that presses the aim button and drags a few pixels to the right
// turns the scope by those pixels only: the button sits clear of the edge strip that turns the
// view by itself, and the press itself turns nothing.
TEST_P(AimingInWindowTest, AFewPixelsFromTheAimButtonTurnTheScopeAFewPixelsOnly) {
  engine::Engine::Current().SetScreen({GetParam().width, GetParam().height});
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  engine::Vec2 finger = *held;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const float pressed = camera->TargetEuler().y;
  MoveFinger(finger, 6, 6);
  EXPECT_EQ(camera->EdgeAt(finger.x), 0) << "the finger is clear of the edge strip";
  const float dragged = camera->TargetEuler().y - pressed;
  EXPECT_GT(dragged, 0) << "the scope turned right with the finger";
  EXPECT_LT(dragged, 0.5f) << "by a few pixels' worth";
  StepSeconds(2);
  EXPECT_EQ(camera->TargetEuler().y - pressed, dragged) << "and rests while the finger does";
  LetGo();
}

// Through the scope a drag turns the view by the same share of the window for the same share of
// its width in every upright window, and in a wide one as stood upright at its own height,
// whatever the frame rate and however fast the finger goes: a slow drag in slow frames is not
// shrunk, a quick one is not kept whole beside it, and the view rests as soon as the finger does,
// also with the finger near the screen's edge.
TEST_P(AimingInWindowTest, ADragTurnsTheScopeByItsPixelsAtEveryFrameRateAndStopsWithTheFinger) {
  engine::Engine::Current().SetScreen({GetParam().width, GetParam().height});
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  engine::Vec2 finger = *held;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  // The turn of a pixel, by the camera's rule: the sensitivity over the width, slowed by the zoom;
  // a 1000x600 window's drag turns as a 360x600 one's.
  const float zoom = engine::Camera::Main()->FieldOfView() / camera->FOVBase();
  const bool wide = Screen().x > Screen().y;
  const float dragWidth =
      wide ? std::max(Screen().y * Screen().y / Screen().x, Screen().y * 9 / 16) : Screen().x;
  const float perPixel = 98.0f / dragWidth * 1.15f * zoom;
  const auto dragLeft = [&](float pixels, int frames) {
    const float before = camera->TargetEuler().y;
    MoveFinger(finger, -pixels, frames);
    return (before - camera->TargetEuler().y) / pixels;
  };
  const float pixels = Screen().x * 0.1f;
  EXPECT_NEAR(dragLeft(pixels, 20), perPixel, perPixel * 0.01f) << "slowly at 60 frames a second";
  clock_.SetFrameSeconds(0.1);
  EXPECT_NEAR(dragLeft(pixels, 20), perPixel, perPixel * 0.01f) << "slowly at 10 frames a second";
  EXPECT_NEAR(dragLeft(pixels, 2), perPixel, perPixel * 0.01f) << "quickly at 10 frames a second";
  clock_.SetFrameSeconds(1.0 / 60);

  // The finger rests, first in the open and then a dozen pixels short of the right edge.
  for (const float x : {finger.x, Screen().x - 12}) {
    MoveFinger(finger, x - finger.x, 10);
    StepSeconds(0.2);
    const float target = camera->TargetEuler().y;
    const float seen = ViewYaw();
    StepSeconds(1);
    EXPECT_EQ(camera->TargetEuler().y, target) << "the scope rests with the finger at " << x;
    EXPECT_NEAR(ViewYaw(), seen, 0.02f) << "and the view runs on no further, at " << x;
  }
  LetGo();
}

// The aim button leaves a finger that holds it room to drag right, before the edge strip turns
// the view by itself: a third of the width and more, upright or wide.
TEST_P(AimingInWindowTest, TheAimButtonLeavesRoomToDragRight) {
  engine::Engine::Current().SetScreen({GetParam().width, GetParam().height});
  StartAndPlay();
  StepSeconds(1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const float room = Screen().x - engine::TouchPointOf(*aim->Button)->x;
  EXPECT_GT(room, Screen().x * 0.33f);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A finger that holds the aim button can drag down through the scope, before it reaches the
// screen's bottom, nearly half the scope's view and more in every window: in a wide one the button
// stands low under the field as in an upright one, where the thumb rests, and a drag turns the view
// as on an upright phone of the window's height, so that every head of every wave is one hold away
// from every other one up or down (the reach test). The button stands clear of the
// other buttons of the level's screen, and faint over the scope's view, so that a target under it
// shows.
TEST_P(AimingInWindowTest, TheAimButtonLeavesRoomToDragDownClearOfTheOtherButtons) {
  engine::Engine::Current().SetScreen({GetParam().width, GetParam().height});
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  const auto* group = aim->Object().GetComponent<engine::CanvasGroup>();
  ASSERT_TRUE(group);
  EXPECT_LT(group->Alpha(), 0.5f) << "faint through the scope";
  const engine::Rect button = engine::RectTransform::Of(aim->Button->Object()).WorldRect();
  for (const engine::Control* other : engine::FindComponents<engine::Control>()) {
    if (other == aim->Button.Get() || !other->Object().ActiveInHierarchy()) continue;
    EXPECT_FALSE(engine::RectTransform::Of(other->Object()).WorldRect().Overlaps(button))
        << other->Object().Name() << " under the aim button";
  }
  engine::Vec2 finger = *held;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const float pitch = camera->TargetEuler().x;
  for (int frame = 1; frame <= 20; ++frame) {
    engine::Get<engine::Input>().MoveTouch(0, {finger.x, finger.y * (1 - frame / 20.0f)});
    Step();
  }
  const float turned = camera->TargetEuler().x - pitch;
  EXPECT_GT(turned / engine::Camera::Main()->FieldOfView(), 0.45f)
      << "of the scope's view, down to the bottom";
  LetGo();
  StepSeconds(0.5);
  EXPECT_EQ(group->Alpha(), 1) << "whole once the scope is down";
}

// Through the scope a finger that reaches the right edge with a target in the sight keeps it there
// for the moment it takes to let go, and the view holds through the release, so that its shot goes
// where it aimed; resting on, it turns the view on, with the edge's glow, at a pace that a player
// can stop on a target in every window: at most a quarter of the scope's view in a second in the
// narrowest window, where the edge's speed in pixels turns it fastest, and still a turn that shows
// in a wide one; on the view's bound the edge stops glowing, and glows again off it.
TEST_P(AimingInWindowTest, RestingOnTheEdgeWaitsAMomentThenTurnsTheScopeAFairShareOfItsView) {
  engine::Engine::Current().SetScreen({GetParam().width, GetParam().height});
  const auto glowing = [] {
    const auto edges = engine::FindComponent<UIActiveEdgesHierarchy>();
    return edges && edges->rightEdge && edges->rightEdge->ActiveInHierarchy() &&
           edges->rightEdge->LocalScale().x > 0.5f;
  };
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  for (const bool letGo : {true, false}) {
    if (!letGo) {
      StepSeconds(1.5);
      held = RaiseTheScope();
    }
    ASSERT_TRUE(held) << "the scope is up";
    engine::Vec2 finger = *held;
    FaceTheViewsBound(-1);
    MoveFinger(finger, Screen().x - 1 - finger.x, 10);
    const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
    ASSERT_EQ(camera->EdgeAt(finger.x), 1) << "the finger rests in the right edge strip";
    const float arrived = camera->TargetEuler().y;
    StepSeconds(0.6);
    EXPECT_EQ(camera->TargetEuler().y, arrived) << "the sight stays while the finger lets go";
    EXPECT_FALSE(glowing()) << "and the edge does not glow";
    if (letGo) {
      const float seen = ViewYaw();
      LetGo();
      StepSeconds(1);
      EXPECT_NEAR(ViewYaw(), seen, 0.02f) << "the view held through the release";
      continue;
    }
    StepSeconds(0.4);
    const float start = camera->TargetEuler().y;
    StepSeconds(1);
    const float turned = camera->TargetEuler().y - start;
    EXPECT_TRUE(glowing()) << "the edge glows while the view turns";
    const float tall = glm::radians(engine::Camera::Main()->FieldOfView());
    const float across = glm::degrees(2 * std::atan(std::tan(tall / 2) * Screen().x / Screen().y));
    EXPECT_LT(turned / across, 0.25f) << "of the scope's view in a second";
    EXPECT_GT(turned, 0.4f) << "degrees in a second";
    ASSERT_TRUE(StepUntil([&] { return camera->TargetEuler().y == RightBound(); }, 60 * 60))
        << "the edge turns the view onto its bound";
    StepSeconds(1);
    EXPECT_FALSE(glowing()) << "where it stands still, and the edge glows no more";
    // Moved off its bound under the resting finger, the view turns on, and the edge glows again.
    camera->SetTargetEuler({camera->TargetEuler().x, RightBound() - 5});
    StepSeconds(0.5);
    EXPECT_TRUE(glowing()) << "the edge glows again as it turns the view on";
    LetGo();
  }
}

// A drag made on the press that raises the scope, while it zooms in, turns the scope as far as the
// same drag once it is up: the scope's four-fold zoom no longer magnifies a turn made at the wide
// view's rate. Quick or slow, right or left, by the aim and by what the player sees.
TEST_P(AimingInWindowTest, ADragAsTheScopeComesUpTurnsItAsFarAsOnceItIsUp) {
  engine::Engine::Current().SetScreen({GetParam().width, GetParam().height});
  StartAndPlay();
  StepSeconds(1);
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const float pixels = Screen().x * 0.1f;
  for (const int frames : {3, 12}) {
    SCOPED_TRACE(std::to_string(frames) + " frames");
    const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
    ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
    engine::Vec2 finger = *engine::TouchPointOf(*aim->Button);
    const float pressed = camera->TargetEuler().y;
    const float pressedView = ViewYaw();
    engine::Get<engine::Input>().PressTouch(0, finger);
    Step();
    MoveFinger(finger, pixels, frames);
    ASSERT_LT(aiming->Progress(), 1) << "the drag ended while the scope came up";
    ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120));
    StepSeconds(0.5);
    const float early = camera->TargetEuler().y - pressed;
    const float earlySeen = ViewYaw() - pressedView;
    const float up = camera->TargetEuler().y;
    const float upView = ViewYaw();
    MoveFinger(finger, -pixels, frames);
    StepSeconds(0.5);
    const float late = up - camera->TargetEuler().y;
    EXPECT_GT(late, 0) << "the scope turned left with the finger";
    EXPECT_NEAR(early, late, late * 0.02f) << "the aim turned as far";
    EXPECT_NEAR(earlySeen, upView - ViewYaw(), late * 0.05f) << "and so did the view";
    LetGo();
    // The rifle fired as the finger lifted: the next raise waits for its bolt.
    StepSeconds(2.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, AimingInWindowTest,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{360, 640},
                                           WindowSize{1000, 600}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

/// The wave that follows `GetParam()` won levels, in the desktop's wide window.
class AimButtonOverTheFieldTest : public AimingTest,
                                  public ::testing::WithParamInterface<int32_t> {};

// In a wide window the aim button stands low, under the band about the horizon where the enemies
// stand: over a wave's first seconds the feet of each enemy in front of the view, walkers that come
// nearest included, stand above the button's top, so that turning the view sideways brings none
// under it.
TEST_P(AimButtonOverTheFieldTest, NoEnemyStandsAsLowAsTheAimButtonInAWideWindow) {
  engine::Engine::Current().SetScreen({1000, 600});
  StartAndPlay();
  if (GetParam() > 0) PlayOnFrom(GetParam());
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const float top = engine::RectTransform::Of(aim->Button->Object()).WorldRect().Max().y;
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  int seen = 0;
  for (int tick = 0; tick < 20; ++tick) {
    StepSeconds(0.5);
    for (const auto& mob : mobs->EnemyMobs()) {
      const engine::SceneObject* body =
          mob->IsMobLoaded && !mob->IsDead() ? mob->Instance() : nullptr;
      if (!body || !body->ActiveInHierarchy()) continue;
      const engine::Vec3 feet = engine::Camera::Main()->WorldToScreenPoint(body->Position());
      if (feet.z <= 0) continue;
      ++seen;
      EXPECT_GT(feet.y, top) << mob->Entry.Id() << "'s feet at " << feet.x << " after "
                             << (tick + 1) * 0.5f << " s";
    }
  }
  EXPECT_GT(seen, 0) << "enemies in front of the view";
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Every wave of the campaign, the boss stands, which open looking higher, included.
INSTANTIATE_TEST_SUITE_P(Waves, AimButtonOverTheFieldTest, ::testing::Range(0, 14));

// Through the scope a mouse held down and dragged out past the window's right edge turns the view
// by its own motion out there too, and rests when it rests: it is not a finger resting in the edge
// strip, so the view neither swings on by itself nor at the release, which fires where it aimed.
TEST_F(AimingTest, AMouseDraggedPastTheWindowsEdgeTurnsTheScopeByItsMotionOnly) {
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  engine::Vec2 finger = *held;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const float pixels = Screen().x * 0.1f;
  MoveFinger(finger, Screen().x - pixels - finger.x, 10);
  StepSeconds(0.5);
  const float inside = camera->TargetEuler().y;
  MoveFinger(finger, pixels, 10);
  const float toEdge = camera->TargetEuler().y - inside;
  MoveFinger(finger, pixels, 10);
  ASSERT_GT(finger.x, Screen().x) << "out past the edge";
  const float out = camera->TargetEuler().y;
  EXPECT_NEAR(out - inside, 2 * toEdge, toEdge * 0.01f) << "as far again out there";
  StepSeconds(2);
  EXPECT_EQ(camera->TargetEuler().y, out) << "and no further while the mouse rests";
  const float seen = ViewYaw();
  LetGo();
  StepSeconds(1);
  EXPECT_NEAR(ViewYaw(), seen, 0.02f) << "nor at the release";
}

// A press on the aim button in a window without the keyboard's focus takes the focus, which comes
// a frame or more later and, as any change of focus, resets the pointers. The hold stays one aim:
// the scope rises once and never drops while it is held, nothing fires, and the release fires once.
TEST_F(AimingTest, AHoldThatTakesTheWindowsFocusStaysOneAim) {
  StartAndPlay();
  StepSeconds(1);
  const engine::ScreenSize size = engine::Engine::Current().Screen();
  engine::Window window({.size = size, .offscreen = true});
  uint32_t buttons = 0;
  bool focused = false;
  engine::EventPump events(*engine_, window,
                           {.buttons = [&] { return buttons; },
                            .focused = [&] { return focused; },
                            .takeFocus = [] {},
                            .capture = [](bool) {}});
  const auto frame = [&](std::optional<SDL_Event> event = std::nullopt) {
    if (event) SDL_PushEvent(&*event);
    events.Pump();
    Step();
  };
  const auto focus = [](Uint8 kind) {
    return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = kind}};
  };
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button));
  const engine::Vec2 at = *engine::TouchPointOf(*aim->Button);
  const auto mouse = [&](bool held) {
    return SDL_Event{.button = {.type = held ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                .button = SDL_BUTTON_LEFT,
                                .state = static_cast<Uint8>(held),
                                .x = static_cast<int>(at.x),
                                .y = size.height - static_cast<int>(at.y)}};
  };
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const StatModel& ammo =
      *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob->GetStat(GameStats::Ammo);
  int presses = 0;
  const Subscription counted = Root().TryFindServiceDebug<InputManager>()->PointerDown.Subscribe(
      this, [&](InputEventBroadcaster&, const InputEventArgs&) { ++presses; });
  // Frames from the press to the focus: within a click's time, and once the hold has begun.
  for (const int late : {1, 20}) {
    SCOPED_TRACE(::testing::Message() << "the focus " << late << " frames after the press");
    focused = false;
    frame(focus(SDL_WINDOWEVENT_FOCUS_LOST));
    StepSeconds(0.5);
    const float rounds = ammo.Value();
    presses = 0;
    int rises = 0;
    float progress = 0;
    buttons = SDL_BUTTON_LMASK;
    for (int step = 0; step < 60; ++step) {
      const bool up = aiming->IsAiming();
      focused = step >= late;
      if (step == 0)
        frame(mouse(true));
      else if (step == late)
        frame(focus(SDL_WINDOWEVENT_FOCUS_GAINED));
      else
        frame();
      rises += aiming->IsAiming() && !up;
      EXPECT_GE(aiming->Progress(), progress) << "frame " << step << ": the scope never drops";
      progress = aiming->Progress();
      EXPECT_EQ(ammo.Value(), rounds) << "frame " << step << ": nothing fires while held";
    }
    EXPECT_EQ(presses, 2) << "the focus reset the pointer, and it was pressed again";
    EXPECT_EQ(rises, 1);
    EXPECT_EQ(progress, 1) << "the scope is up";
    buttons = 0;
    frame(mouse(false));
    StepSeconds(0.5);
    EXPECT_EQ(ammo.Value(), rounds - 1) << "the release fires once";
    EXPECT_FALSE(aiming->IsAiming());
    StepSeconds(1.5);
  }
  counted.Dispose();
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// Hits close together shake the scope and leave it where it aimed: a shake begun inside another
// came back to that one's offset, and the view stayed turned off the aim by it.
TEST_F(AimingTest, HitsCloseTogetherLeaveTheScopeWhereItAimed) {
  ASSERT_TRUE(HoldTheScopeUp()) << "the scope is up";
  const auto scene = Root().TryFindServiceDebug<LevelSceneController>();
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  ASSERT_TRUE(scene && scene->MainVirtualCamera && mobs && mobs->Player());
  const engine::SceneObject& camera = scene->MainVirtualCamera->Object();
  const auto offTheAim = [&] {
    const engine::Vec3 euler = camera.LocalEuler();
    return std::hypot(std::remainder(euler.x, 360.0f), std::remainder(euler.y, 360.0f));
  };
  ASSERT_LT(offTheAim(), 0.001f) << "degrees before the hits";
  for (int hit = 0; hit < 3; ++hit) {
    DamageArgs damage{.targetMob = mobs->Player(), .damage = 1};
    mobs->Player()->TryApplyDamage(damage);
    Step(4);
  }
  EXPECT_GT(offTheAim(), 0.01f) << "degrees: the hits shook the scope";
  StepSeconds(0.5);
  EXPECT_LT(offTheAim(), 0.001f) << "degrees once the last shake is over";
  LetGo();
}

/// A slide of the finger to the scope's cancel button, or just beside it, as a player makes it.
struct CancelSlide {
  const char* name;
  bool over;
  /// The steps of the slide, and the seconds from each to the next.
  int steps;
  double apart;
  /// The step, from 1, that comes `late` seconds later than the others; 0 for none.
  int lateStep;
  double late;
  /// The frames' seconds while the finger rests and slides.
  double frameSeconds;
};

// With one finger the scope's cancel button is reached by dragging onto it: lifted there, the
// finger lowers the scope without a shot, as a tap on the button does, and the slide there turned
// nothing: the view is back where the finger rested, after a hesitation on the way too, and after
// a slide made in eight steps a hand's pause apart, at 60 frames a second and at three, with a
// frame that no step reached; it holds while the finger waits on the button, even in the edge
// strip, and when the scope is raised again. While the finger rests there the button shows it
// pressed, as under a tap, and it lets go with the lift. A lift just beside it fires where the
// whole drag turned the view, and the button never looked pressed.
TEST_F(AimingTest, ALiftOverTheCancelButtonLowersTheScopeWithoutAShotOrATurn) {
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const StatModel& ammo =
      *Root().TryFindServiceDebug<PlayerMobHolder>()->Mob->GetStat(GameStats::Ammo);
  const auto scope = engine::FindComponent<UIAimHierarchy>();
  ASSERT_TRUE(scope && scope->aimCancelButton);
  const std::optional<engine::Vec2> onCancel = engine::TouchPointOf(*scope->aimCancelButton);
  ASSERT_TRUE(onCancel) << "the cancel button shows in the scope";
  const engine::Rect button =
      engine::RectTransform::Of(scope->aimCancelButton->Object()).WorldRect();
  engine::Vec2 finger = *held;
  // Slides the finger to `to` in the slide's steps, each at its time, over frames of the clock's.
  const auto slide = [&](const CancelSlide& how, engine::Vec2 to) {
    const engine::Vec2 step = (to - finger) / static_cast<float>(how.steps);
    double now = 0;
    double next = how.apart;
    for (int taken = 0; taken < how.steps; Step()) {
      now += clock_.FrameSeconds();
      for (; taken < how.steps && next <= now + 1e-6; next += how.apart) {
        finger += step;
        engine::Get<engine::Input>().MoveTouch(0, finger);
        if (++taken == how.lateStep) next += how.late;
      }
    }
  };
  const double smooth = 1.0 / 60;
  const CancelSlide slides[] = {
      {"over the button", true, 30, smooth, 16, 0.08, smooth},
      {"over it in a hand's steps", true, 8, 0.18, 0, 0, smooth},
      {"over it in a hand's steps, in slow frames", true, 8, 0.15, 4, 0.3, 0.3},
      {"beside it", false, 30, smooth, 16, 0.08, smooth},
  };
  for (const CancelSlide& how : slides) {
    SCOPED_TRACE(how.name);
    if (!held) {
      held = RaiseTheScope();
      ASSERT_TRUE(held);
    }
    finger = *held;
    clock_.SetFrameSeconds(how.frameSeconds);
    MoveFinger(finger, -Screen().x * 0.04f, 8);
    StepSeconds(1);
    const engine::Vec2 rested = camera->TargetEuler();
    const float rounds = ammo.Value();
    slide(how, how.over ? *onCancel : engine::Vec2(button.Max().x + 20, onCancel->y));
    ASSERT_TRUE(aiming->IsAiming()) << "moving there keeps the scope up";
    const engine::Vec2 arrived = camera->TargetEuler();
    // The finger wanders a little about the button and waits there.
    MoveFinger(finger, how.over ? button.width * 0.2f : 20.0f, 6);
    StepSeconds(1);
    if (how.over) {
      EXPECT_EQ(camera->TargetEuler(), arrived) << "the view holds over the button";
      SaveShot("scope-cancel-pressed");
    }
    EXPECT_EQ(scope->aimCancelButton->IsPressed(), how.over) << "the button shows the finger on it";
    LetGo();
    EXPECT_FALSE(scope->aimCancelButton->IsPressed()) << "and lets go of it with the finger";
    EXPECT_EQ(ammo.Value(), how.over ? rounds : rounds - 1) << "rounds left after the lift";
    const float turned = glm::distance(camera->TargetEuler(), rested);
    if (how.over) {
      EXPECT_LT(turned, 0.01f) << "degrees from the rest: the slide turned nothing";
    } else {
      EXPECT_GT(turned, 1.0f) << "degrees: the drag beside the button turned the view";
    }
    clock_.SetFrameSeconds(smooth);
    StepSeconds(1);
    EXPECT_FALSE(aiming->IsAiming());
    EXPECT_NEAR(ViewPitch(), camera->TargetEuler().x, 0.05f) << "the view is where it aims";
    held = std::nullopt;
    if (!how.over) continue;
    held = RaiseTheScope();
    ASSERT_TRUE(held);
    EXPECT_LT(glm::distance(camera->TargetEuler(), rested), 0.01f) << "degrees, raised again";
  }
  if (held) LetGo();
}

// At two or three frames a second, in a wide window, the edge turns the scope by its speed for a
// short frame's share of each frame the finger rests there, on its bound too, and not a frame
// longer, sideways only: a finger that leaves the edge a little to the left and up turns the view
// by that drag only, and then it rests.
TEST_F(AimingTest, InSlowFramesTheEdgeTurnEndsWithTheFingerLeavingTheEdge) {
  engine::Engine::Current().SetScreen({1000, 600});
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  engine::Vec2 finger = *held;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const float rightBound = RightBound();
  FaceTheViewsBound(-1);
  for (const float seconds : {5.0f, 400.0f}) {
    SCOPED_TRACE(std::to_string(seconds) + " s at the edge");
    MoveFinger(finger, Screen().x - 1 - finger.x, 3);
    ASSERT_EQ(camera->EdgeAt(finger.x), 1) << "the finger is at the edge";
    const engine::Vec2 arrived = camera->TargetEuler();
    int frames = 0;
    for (float rested = 0; rested < seconds; ++frames) {
      const float frame = frames % 2 ? 0.3f : 0.5f;
      clock_.SetFrameSeconds(frame);
      rested += frame;
      Step();
    }
    const engine::Vec2 atEdge = camera->TargetEuler();
    EXPECT_GT(atEdge.y - arrived.y, 0.1f) << "degrees: the edge turned the scope";
    EXPECT_EQ(atEdge.x, arrived.x) << "and pitched the aim no further";
    EXPECT_NEAR(ViewPitch(), atEdge.x, 0.02f) << "nor the view";
    // The way off the edge over three frames, as a hand moves the mouse.
    const engine::Vec2 away(-14, 70);
    for (int frame = 0; frame < 3; ++frame) {
      finger += away / 3.0f;
      engine::Get<engine::Input>().MoveTouch(0, finger);
      Step();
    }
    const engine::Vec2 left = camera->TargetEuler();
    const float perPixel = 98.0f / ShootingCameraController::DragWidth() * 1.15f *
                           (engine::Camera::Main()->FieldOfView() / camera->FOVBase());
    EXPECT_NEAR(left.y - atEdge.y, away.x * perPixel, 0.01f) << "the drag's turn, no more";
    EXPECT_NEAR(left.x - atEdge.x, -away.y * perPixel, 0.01f);
    const float seen = ViewYaw();
    StepSeconds(3);
    EXPECT_EQ(camera->TargetEuler(), left) << "and the view rests";
    EXPECT_NEAR(ViewYaw(), seen, 0.02f);
    if (seconds > 10) {
      EXPECT_NEAR(atEdge.y, rightBound, 0.001f) << "held on its bound";
    }
    clock_.SetFrameSeconds(1.0 / 60);
  }
  LetGo();
}

// A drag held on past the view's bound, with the finger at the screen's edge, turns it no further,
// and the first pixels of a drag back turn it back at once.
TEST_F(AimingTest, DraggingBackFromTheBoundTurnsAtOnce) {
  StartAndPlay();
  StepSeconds(1);
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::Vec4 bounds = camera->ViewBounds();
  engine::Input& input = engine::Get<engine::Input>();
  // Swipes to the right edge, until the view rests on its right bound; the last one stays down.
  engine::Vec2 finger;
  for (int swipe = 0; swipe < 12; ++swipe) {
    if (swipe > 0) input.ReleaseTouch(0);
    finger = {Screen().x * 0.3f, Screen().y * 0.5f};
    input.PressTouch(0, finger);
    Step();
    MoveFinger(finger, Screen().x * 0.68f, 10);
  }
  StepSeconds(0.5);
  ASSERT_NEAR(camera->TargetEuler().y, bounds.x + bounds.z, 0.001f) << "at the right bound";
  const float atBound = ViewYaw();
  MoveFinger(finger, -Screen().x * 0.05f, 30);
  StepSeconds(0.15);
  EXPECT_LT(ViewYaw(), atBound - 0.5f) << "the view turned back with the first pixels";
  LetGo();
}

// A finger that runs off the screen's side is held at its edge, inside the turning strip; dragging
// it back from there turns the view back with the finger, never on the other way.
TEST_F(AimingTest, DraggingBackInsideTheEdgeStripNeverTurnsTheOtherWay) {
  StartAndPlay();
  StepSeconds(1);
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const engine::Vec4 bounds = camera->ViewBounds();
  engine::Input& input = engine::Get<engine::Input>();
  engine::Vec2 finger = {Screen().x * 0.9f, Screen().y * 0.5f};
  input.PressTouch(0, finger);
  Step();
  MoveFinger(finger, Screen().x - 1 - finger.x, 2);
  Step(3);
  ASSERT_LT(camera->TargetEuler().y, bounds.x + bounds.z - 2) << "short of the right bound";
  const float atEdge = camera->TargetEuler().y;
  MoveFinger(finger, -2, 2);
  const float back = camera->TargetEuler().y;
  EXPECT_LT(back, atEdge) << "the drag back turned the view left";
  Step(3);
  EXPECT_GT(camera->TargetEuler().y, back) << "while a finger resting in the strip turns it right";
  LetGo();
}

// Through the scope in a 1000 x 600 window, after a rest at the right edge, a drag back of 280
// pixels in four steps turns the view back by each step's own pixels from the first one: the
// edge's turn leaves nothing past the view's bound to undo first. Alike for a finger held in the
// edge strip, for one held there until the bound, and for a mouse that went out past the edge and
// came back in, where the desktop puts it at the place it came in.
TEST_F(AimingTest, ADragBackAfterARestAtTheEdgeTurnsTheScopeFromItsFirstStep) {
  engine::Engine::Current().SetScreen({1000, 600});
  std::optional<engine::Vec2> held = HoldTheScopeUp();
  ASSERT_TRUE(held) << "the scope is up";
  engine::Vec2 finger = *held;
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  const float rightBound = RightBound();
  const auto moveTo = [&](float x) {
    finger.x = x;
    engine::Get<engine::Input>().MoveTouch(0, finger);
    Step();
  };
  struct Rest {
    const char* way;
    std::vector<float> path;
    float seconds;
  };
  for (const Rest& rest : {Rest{"a finger", {999}, 3}, Rest{"back in", {1100, 998, 999}, 3},
                           Rest{"on the bound", {999}, 40}}) {
    SCOPED_TRACE(rest.way);
    FaceTheViewsBound(-1);
    for (const float x : rest.path) moveTo(x);
    const float arrived = camera->TargetEuler().y;
    StepSeconds(rest.seconds);
    ASSERT_GT(camera->TargetEuler().y, arrived + 0.5f) << "the edge turned the view";
    if (rest.seconds > 10) {
      ASSERT_EQ(camera->TargetEuler().y, rightBound) << "onto its bound, and no further";
    }
    const float perPixel = 98.0f / ShootingCameraController::DragWidth() * 1.15f *
                           (engine::Camera::Main()->FieldOfView() / camera->FOVBase());
    for (int step = 1; step <= 4; ++step) {
      const float yaw = camera->TargetEuler().y;
      const float seen = ViewYaw();
      moveTo(finger.x - 70);
      StepSeconds(0.3);
      EXPECT_NEAR(camera->TargetEuler().y - yaw, -70 * perPixel, 0.001f) << "step " << step;
      EXPECT_NEAR(ViewYaw() - seen, -70 * perPixel, 0.02f) << "seen, step " << step;
    }
  }
  LetGo();
}

// The aim button stays under a finger through a reload, clear of the reload's panel in upright,
// squarer landscape and wide windows alike: a finger that comes down on it while the rifle
// reloads, and stays, raises the scope as soon as the rifle is loaded again.
class ReloadAimTest : public AimingTest,
                      public ::testing::WithParamInterface<engine::ScreenSize> {};

TEST_P(ReloadAimTest, AFingerHeldOnTheAimButtonThroughAReloadRaisesTheScopeAfterIt) {
  engine::Engine::Current().SetScreen(GetParam());
  StartAndPlay();
  StepSeconds(1);
  const auto shooting = Root().TryFindServiceDebug<ShootingController>();
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  GunModel& gun = shooting->Gun();
  // The magazine's last round, fired as a finger fires it, starts the reload.
  while (gun.GetStat(GameStats::Ammo) > 1) gun.Shoot();
  ASSERT_TRUE(StepUntil([&] { return gun.FireRateProgress() >= 1; }, 600));
  AimOnce();
  ASSERT_TRUE(StepUntil([&] { return gun.IsReloading(); }, 60)) << "the reload began";
  StepSeconds(0.2);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button);
  const std::optional<engine::Vec2> button = engine::TouchPointOf(*aim->Button);
  ASSERT_TRUE(button) << "the aim button is there to press while the rifle reloads";
  const auto bar = engine::FindComponent<UIReloadingHierarchy>();
  ASSERT_TRUE(bar && bar->slider);
  const engine::Rect buttonBox = aim->Button->Rectangle().WorldRect();
  const engine::Rect panelBox = engine::RectTransform::Of(bar->Object()).WorldRect();
  EXPECT_FALSE(panelBox.Overlaps(buttonBox)) << "the reload's panel stands clear of the button";
  EXPECT_FALSE(bar->slider->Rectangle().WorldRect().Overlaps(buttonBox)) << "and its bar";
  SaveShot(Format("reload_aim_button_{0}x{1}", GetParam().width, GetParam().height));
  engine::Get<engine::Input>().PressTouch(0, *button);
  Step(5);
  EXPECT_FALSE(aiming->IsAiming()) << "no scope before the rifle is loaded";
  ASSERT_TRUE(StepUntil([&] { return !gun.IsReloading(); }, 600));
  EXPECT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120))
      << "the held finger raises the scope";
  LetGo();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ReloadAimTest,
    ::testing::Values(engine::ScreenSize{360, 640}, engine::ScreenSize{540, 960},
                      engine::ScreenSize{1000, 600}, engine::ScreenSize{1024, 768},
                      engine::ScreenSize{1280, 1024}, engine::ScreenSize{800, 600}));

// A player's mouse in a 540 by 960 window, as the desktop tells of it, through the scope at three
// frames a second: dragged in steps of 10 units to the right edge's last column, rested there while
// the player looked at the edge turning for 3.5 s and then for 9 s more, and dragged 160 units back
// in steps of 10. The edge turns the view at one pace all through the rest, long after the last
// look too; the drag back turns it back by its own pixels from its first frame, with nothing lost;
// and then the view rests until the next drag. Seen from the last look, the drag back leaves the
// view further left: each long frame of the rest turned it by a short frame's share only.
TEST_F(AimingTest, AMouseRestedAtTheWindowsEdgeTurnsTheViewAllRestLongAndItsDragBackTurnsItBack) {
  engine::Engine::Current().SetScreen({540, 960});
  engine::Window window({.size = engine::ScreenSize{540, 960}, .offscreen = true});
  engine::EventPump desktop(*engine_, window,
                            {.buttons = [] { return uint32_t{SDL_BUTTON_LMASK}; },
                             .focused = [] { return true; },
                             .takeFocus = [] {},
                             .capture = [](bool) {}});
  desktop.Pump();
  StartAndPlay();
  const auto camera = Root().TryFindServiceDebug<ShootingCameraController>();
  // From the button in the window's middle the drag to the edge is a long one: the view starts
  // turned left, so that the rest ends short of the view's right bound.
  camera->SetTargetEuler({camera->TargetEuler().x, camera->TargetEuler().y - 10});
  StepSeconds(1);
  const auto aim = engine::FindComponent<UIAimButtonHierarchy>();
  ASSERT_TRUE(aim && aim->Button && engine::TouchPointOf(*aim->Button)) << "the aim button";
  const engine::Vec2 button = *engine::TouchPointOf(*aim->Button);
  // The desktop's units count from the top left.
  glm::ivec2 mouse(static_cast<int>(button.x), static_cast<int>(960 - button.y));
  // The left button's press or release where the mouse is.
  const auto click = [&](bool held) {
    SDL_Event event{
        .button = {.type = static_cast<Uint32>(held ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                   .button = SDL_BUTTON_LEFT,
                   .state = held}};
    event.button.x = mouse.x;
    event.button.y = mouse.y;
    SDL_PushEvent(&event);
    desktop.Pump();
  };
  click(true);
  const auto aiming = Root().TryFindServiceDebug<PlayerAimingController>();
  ASSERT_TRUE(StepUntil([&] { return aiming->Progress() >= 1; }, 120)) << "the scope is up";
  StepSeconds(0.3);
  clock_.SetFrameSeconds(0.3);
  // Each frame the desktop tells of the steps made since the last one.
  const auto frame = [&](int steps, int step) {
    for (int i = 0; i < steps; ++i) {
      mouse.x += step;
      SDL_Event motion{.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK}};
      motion.motion.x = mouse.x;
      motion.motion.y = mouse.y;
      motion.motion.xrel = step;
      SDL_PushEvent(&motion);
    }
    desktop.Pump();
    Step();
  };
  for (int steps; (steps = std::min(5, (515 - mouse.x) / 10)) > 0;) frame(steps, 10);
  frame(1, 539 - mouse.x);
  ASSERT_EQ(camera->EdgeAt(engine::Get<engine::Input>().MousePosition().x), 1)
      << "the mouse rests in the right edge strip";
  const float perPixel = 98.0f / ShootingCameraController::DragWidth() * 1.15f *
                         (engine::Camera::Main()->FieldOfView() / camera->FOVBase());
  const auto rest = [&](double seconds) {
    for (double rested = 0; rested < seconds - 0.01; rested += 0.3) frame(0, 0);
  };
  rest(2.4);
  const float before = camera->TargetEuler().y;
  rest(1.2);
  const float pace = (camera->TargetEuler().y - before) / 1.2f;
  ASSERT_GT(pace, 0.1f) << "degrees a second: the edge turns the view";
  const float looked = camera->TargetEuler().y;
  const float seen = ViewYaw();
  rest(9);
  const float rested = camera->TargetEuler().y;
  ASSERT_LT(rested, RightBound() - 1) << "short of the view's bound";
  EXPECT_NEAR(rested - looked, 9 * pace, 0.01f) << "the edge turned on at its pace";
  // The steps that each frame of the drag back was told of in a real window.
  const int steps[] = {1, 1, 2, 3, 3, 3, 3};
  for (size_t drag = 0; drag < std::size(steps); ++drag) {
    const float yaw = camera->TargetEuler().y;
    frame(steps[drag], -10);
    EXPECT_NEAR(camera->TargetEuler().y - yaw, -10 * steps[drag] * perPixel, 0.001f)
        << "degrees in frame " << drag + 1 << " of the drag back";
  }
  EXPECT_NEAR(camera->TargetEuler().y - rested, -160 * perPixel, 0.001f) << "the whole drag";
  const float back = camera->TargetEuler().y;
  rest(2.1);
  EXPECT_EQ(camera->TargetEuler().y, back) << "and then the view rests";
  EXPECT_NEAR(ViewYaw() - seen, 9 * pace - 160 * perPixel, 0.02f) << "seen from the last look";
  EXPECT_LT(ViewYaw(), seen - 1) << "further left than at the last look";
  frame(8, -10);
  EXPECT_NEAR(camera->TargetEuler().y - back, -80 * perPixel, 0.001f) << "the next drag";
  clock_.SetFrameSeconds(1.0 / 60);
  click(false);
  Step(2);
  for (const ExceptionArgs& report : TakeReports()) ADD_FAILURE() << report.ToString();
}

// A still finger holds a still scope through a minute of the enemies' fire, at every frame rate:
// each hit shakes the view a moment, and once the shake is over it rests where it did before the
// first.
class AimingUnderFireTest : public AimingTest, public ::testing::WithParamInterface<double> {};

TEST_P(AimingUnderFireTest, AMinuteOfHitsWithAStillFingerLeavesTheScopeWhereItAimed) {
  ASSERT_TRUE(HoldTheScopeUp()) << "the scope is up";
  const auto mobs = Root().TryFindServiceDebug<MobsManager>();
  ASSERT_TRUE(mobs && mobs->Player());
  mobs->Player()->GetContext()->InvokeEventInParents<PlayerDetectedByEnemies>();
  mobs->DetectPlayer();
  const auto health = mobs->Player()->Health();
  const float yaw = ViewYaw();
  const float pitch = ViewPitch();
  const engine::Vec3 eye = engine::Camera::Main()->Object().Position();
  clock_.SetFrameSeconds(GetParam());
  int hits = 0;
  float worst = 0;
  float moved = 0;
  double sinceHit = 0;
  for (double time = 0; time < 60; time += GetParam()) {
    Step();
    sinceHit += GetParam();
    if (health->Value() < health->InitialValue()) {
      ++hits;
      sinceHit = 0;
      health->SetValue(health->InitialValue(), true);
    }
    if (sinceHit > 0.5) worst = std::max(worst, std::hypot(ViewYaw() - yaw, ViewPitch() - pitch));
    moved = std::max(moved, glm::distance(engine::Camera::Main()->Object().Position(), eye));
  }
  clock_.SetFrameSeconds(1.0 / 60);
  EXPECT_GT(hits, 10) << "the enemies fired at him";
  EXPECT_LT(worst, 0.001f) << "degrees off the aim, half a second after a hit";
  EXPECT_LT(moved, 0.001f) << "metres that the eye moved";
  LetGo();
}

INSTANTIATE_TEST_SUITE_P(FrameSeconds, AimingUnderFireTest, ::testing::Values(1.0 / 60, 0.1, 0.25));

}  // namespace
}  // namespace zavudu::testing
