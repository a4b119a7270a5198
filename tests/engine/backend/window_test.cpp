#include <SDL.h>

#include <csignal>
#include <vector>

#include "engine/backend/event_pump.h"
#include "engine/backend/real_time_loop.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

class WindowTest : public testing::EngineTest {
 protected:
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  /// The left button pressed at (80, 150) of the window's units, a touch held there.
  void PressTheMouseNearTheBottomRight(EventPump& events) {
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN,
                     .button = SDL_BUTTON_LEFT,
                     .state = 1,
                     .x = 80,
                     .y = 150}});
    events.Pump();
    Step();
    ASSERT_EQ(Get<Input>().Touches().size(), 1u);
  }

  /// A held mouse's motion to (x, y) of the window's units by the step (dx, dy), and the touch that
  /// it leaves.
  Touch MoveHeld(EventPump& events, int x, int y, int dx = 0, int dy = 0) {
    Push({.motion = {.type = SDL_MOUSEMOTION,
                     .state = SDL_BUTTON_LMASK,
                     .x = x,
                     .y = y,
                     .xrel = dx,
                     .yrel = dy}});
    events.Pump();
    Step();
    return Get<Input>().Touches().at(0);
  }

  /// From the top left in the window's units to pixels from the bottom left, at a pixel's middle.
  static Vec2 Pixels(int x, int y) { return Vec2(x + 0.5f, 160 - (y + 0.5f)); }

  static void CrossTheBorder(Uint8 kind) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
  }

  /// A mouse button's press or release at (x, y) of the window's units, as SDL tells of it.
  void Click(EventPump& events, Uint8 state, int x, int y) {
    Push({.button = {.type = static_cast<Uint32>(state ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP),
                     .button = SDL_BUTTON_LEFT,
                     .state = state,
                     .x = x,
                     .y = y}});
    events.Pump();
    Step();
  }

  /// A mouse held at (80, 150) and out past the right border, let go out there as the desktop tells
  /// and back in at (60, 100), with SDL counting it held still.
  void LetGoOutsideAndComeBack(EventPump& events) {
    const Input& input = Get<Input>();
    ASSERT_NO_FATAL_FAILURE(PressTheMouseNearTheBottomRight(events));
    MoveHeld(events, 89, 150, 40, 0);
    CrossTheBorder(SDL_WINDOWEVENT_LEAVE);
    events.Pump();
    Step();
    desktopButtons_ = 0;
    CrossTheBorder(SDL_WINDOWEVENT_ENTER);
    MoveUntoldHeld(events, 60, 100, 0);
    Step();
    ASSERT_TRUE(input.Touches().empty()) << "let go as it came back";
    EXPECT_FALSE(input.IsMouseButtonHeld(0));
    EXPECT_LT(glm::distance(input.MousePosition(), Pixels(60, 100)), 0.01f) << "and where it is";
  }

  /// The motion, as SDL tells of it, of a mouse that it counts held but the desktop does not.
  void MoveUntoldHeld(EventPump& events, int x, int y, int dx) {
    Push({.motion = {
              .type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y, .xrel = dx}});
    events.Pump();
    Step();
  }

  Window window_{{.size = ScreenSize{90, 160}, .offscreen = true}};
  /// The mouse buttons that the desktop holds down, as the pumps below are told.
  uint32_t desktopButtons_ = SDL_BUTTON_LMASK;
  /// Whether the window has the keyboard's focus, as the pumps below are told.
  bool focused_ = false;
  int focusRequests_ = 0;
  /// The captures asked for, true for a start and false for an end.
  std::vector<bool> captures_;
  EventPump::DesktopMouse desktop_{
      .buttons = [this] { return desktopButtons_; },
      .focused = [this] { return focused_; },
      .takeFocus = [this] { ++focusRequests_; },
      .capture = [this](bool on) { captures_.push_back(on); },
  };
};

TEST_F(WindowTest, EventsBecomeInputAndLifecycle) {
  EventPump events(*engine_, window_);
  Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = 1, .x = 10}});
  Push({.key = {.type = SDL_KEYDOWN, .state = 1, .keysym = {.sym = SDLK_F3}}});
  events.Pump();
  Step();
  EXPECT_EQ(engine_->Screen(), (ScreenSize{90, 160}));
  ASSERT_EQ(Get<Input>().Touches().size(), 1u);
  EXPECT_LT(glm::distance(Get<Input>().Touches()[0].position, Vec2(10.5f, 159.5f)), 0.01f);
  EXPECT_TRUE(Get<Input>().WasKeyPressed(Key::F3));

  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
  Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  Push({.type = SDL_QUIT});
  events.Pump();
  EXPECT_TRUE(!engine_->HasFocus() && engine_->IsPaused() && engine_->QuitRequested());
}

// A mouse held down and dragged out of the window goes on being where it is, as SDL reports it
// there: a drag goes on past the edge, and back inside it is where the mouse is.
TEST_F(WindowTest, AMouseHeldPastTheWindowsEdgeGoesOnWhereItIs) {
  EventPump events(*engine_, window_);
  const auto moveTo = [&](int x, int y) { return MoveHeld(events, x, y).position; };
  ASSERT_NO_FATAL_FAILURE(PressTheMouseNearTheBottomRight(events));
  for (const auto& [x, y] : {std::pair{85, 155}, {95, 155}, {300, 155}, {85, 900}, {-500, -20}}) {
    EXPECT_LT(glm::distance(moveTo(x, y), Pixels(x, y)), 0.01f) << x << ", " << y;
  }
  moveTo(-440, -20);
  EXPECT_NEAR(Get<Input>().Touches().at(0).deltaPosition.x, 60, 0.01f)
      << "the drag goes on out there";
}

// A window without the keyboard's focus is told of a held mouse past its edge as stopped on its
// border, with the motion's own steps going on: the mouse goes on by those steps out there, and is
// let go where it was.
TEST_F(WindowTest, AMouseHeldPastAnUnfocusedWindowsBorderGoesOnByItsSteps) {
  EventPump events(*engine_, window_);
  const auto move = [&](int x, int y, int dx, int dy) {
    return MoveHeld(events, x, y, dx, dy).position;
  };
  ASSERT_NO_FATAL_FAILURE(PressTheMouseNearTheBottomRight(events));
  EXPECT_LT(glm::distance(move(86, 150, 6, 0), Pixels(86, 150)), 0.01f) << "inside, as reported";
  EXPECT_LT(glm::distance(move(89, 150, 40, 0), Pixels(126, 150)), 0.01f) << "out to the right";
  EXPECT_LT(glm::distance(move(89, 159, -20, 30), Pixels(106, 180)), 0.01f) << "and below";
  EXPECT_LT(glm::distance(move(85, 151, -21, -29), Pixels(85, 151)), 0.01f) << "back inside";
  move(89, 150, 60, -1);
  Push({.button = {
            .type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = 0, .x = 89, .y = 150}});
  events.Pump();
  Step();
  EXPECT_LT(glm::distance(Get<Input>().MousePosition(), Pixels(145, 150)), 0.01f)
      << "let go out there";
  Push({.motion = {.type = SDL_MOUSEMOTION, .x = 89, .y = 150, .xrel = 5}});
  events.Pump();
  Step();
  EXPECT_LT(glm::distance(Get<Input>().MousePosition(), Pixels(89, 150)), 0.01f)
      << "a mouse not held is where SDL reports it";
}

// Past the border of a window without the keyboard's focus, SDL drops a held mouse's motion, and
// tells of its coming back by the window's enter event and then the place it came in at, on the
// border or inside, with no step: the mouse is there, not still where it went out.
TEST_F(WindowTest, AHeldMouseBackInAnUnfocusedWindowIsWhereItCameIn) {
  EventPump events(*engine_, window_, desktop_);
  const auto move = [&](int x, int y, int dx, int dy) { return MoveHeld(events, x, y, dx, dy); };
  const auto crossTheBorder = CrossTheBorder;
  ASSERT_NO_FATAL_FAILURE(PressTheMouseNearTheBottomRight(events));
  // As the desktop told it of a mouse that went 40 units out to the right and came back up onto
  // the border, then further in; or back in at a jump.
  const std::pair<glm::ivec2, glm::ivec2> ways[] = {{{89, 120}, {85, 120}}, {{60, 100}, {56, 100}}};
  for (const auto& [cameIn, further] : ways) {
    move(89, 150, 89 - 80, 0);
    EXPECT_LT(glm::distance(move(89, 150, 40, 0).position, Pixels(129, 150)), 0.01f) << "out";
    crossTheBorder(SDL_WINDOWEVENT_LEAVE);
    crossTheBorder(SDL_WINDOWEVENT_ENTER);
    EXPECT_LT(glm::distance(move(cameIn.x, cameIn.y, 0, 0).position, Pixels(cameIn.x, cameIn.y)),
              0.01f)
        << "back in at " << cameIn.x << ", " << cameIn.y;
    const Touch touch = move(further.x, further.y, -4, 0);
    EXPECT_LT(glm::distance(touch.position, Pixels(further.x, further.y)), 0.01f);
    EXPECT_NEAR(touch.deltaPosition.x, -4, 0.01f) << "a step in is a step";
    move(80, 150, 80 - further.x, 150 - further.y);
  }
}

// Outside a window without the keyboard's focus, SDL is told of no release either: a mouse let go
// out there is let go as it comes back in, and still counted held by SDL, which drops the next
// press and tells of its release only. That click is a whole click, after a change of focus too, of
// which SDL tells no button; and the next ones are as SDL tells of them.
TEST_F(WindowTest, AMouseLetGoOutsideAnUnfocusedWindowIsLetGoAsItComesBack) {
  EventPump events(*engine_, window_, desktop_);
  const Input& input = Get<Input>();
  ASSERT_NO_FATAL_FAILURE(LetGoOutsideAndComeBack(events));
  MoveUntoldHeld(events, 89, 100, 29);
  EXPECT_LT(glm::distance(input.MousePosition(), Pixels(89, 100)), 0.01f)
      << "on the border too, where a mouse not held stops";
  CrossTheBorder(SDL_WINDOWEVENT_FOCUS_GAINED);
  CrossTheBorder(SDL_WINDOWEVENT_FOCUS_LOST);
  events.Pump();
  Step();

  // The next click: its press dropped, its release told of.
  int presses = 0;
  for (int frame = 0; frame < 3; ++frame) {
    if (frame == 0) Click(events, 0, 40, 40);
    if (!input.Touches().empty() && input.Touches()[0].IsDown()) {
      ++presses;
      EXPECT_LT(glm::distance(input.Touches()[0].position, Pixels(40, 40)), 0.01f);
    }
    Step();
  }
  EXPECT_EQ(presses, 1) << "the click is pressed for a frame";
  EXPECT_TRUE(input.Touches().empty());
  Click(events, 1, 30, 30);
  ASSERT_EQ(input.Touches().size(), 1u) << "a further press is a press";
  Click(events, 0, 30, 30);
  Step();
  EXPECT_TRUE(input.Touches().empty()) << "and its release a release";
}

// The press that SDL drops after a release outside is told of by the desktop only, and SDL's motion
// while it is held is as it was all along: the hold is held from the frame that the desktop says
// so, a drag then moves it, and its release is a release.
TEST_F(WindowTest, AHoldAfterComingBackIsHeldFromWhenTheDesktopSaysSo) {
  EventPump events(*engine_, window_, desktop_);
  const Input& input = Get<Input>();
  ASSERT_NO_FATAL_FAILURE(LetGoOutsideAndComeBack(events));
  desktopButtons_ = SDL_BUTTON_LMASK;
  events.Pump();
  Step();
  ASSERT_EQ(input.Touches().size(), 1u) << "held";
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  EXPECT_LT(glm::distance(input.Touches()[0].position, Pixels(60, 100)), 0.01f) << "where it is";
  for (int frame = 0; frame < 3; ++frame) {
    events.Pump();
    Step();
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary) << "and held on";
  }
  const Touch dragged = MoveHeld(events, 50, 90, -10, -10);
  EXPECT_LT(glm::distance(dragged.position, Pixels(50, 90)), 0.01f) << "a drag moves it";
  EXPECT_LT(glm::distance(dragged.deltaPosition, Vec2(-10, 10)), 0.01f);
  EXPECT_LT(glm::distance(MoveHeld(events, 89, 90, 50, 0).position, Pixels(100, 90)), 0.01f)
      << "and past the border by its steps, as any held mouse";

  desktopButtons_ = 0;
  Click(events, 0, 89, 90);
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended) << "let go";
  Step();
  EXPECT_TRUE(input.Touches().empty()) << "once, and not pressed again";
  Click(events, 1, 30, 30);
  EXPECT_EQ(input.Touches().size(), 1u) << "a further press is a press";
}

// The hold that the desktop tells of after coming back is a press as SDL's are: in a window without
// the keyboard's focus it takes the focus, and the held mouse is captured as it comes; in a window
// that has it (as a window manager gives it on the click), the mouse is captured at once, since
// SDL, told of no press, does not capture it itself. The capture ends with the release past the
// edge.
TEST_F(WindowTest, AHoldAfterComingBackIsCapturedAsAnyPress) {
  const Input& input = Get<Input>();
  for (const bool focusedByTheClick : {false, true}) {
    SCOPED_TRACE(focusedByTheClick ? "focused by the click" : "without the focus");
    EventPump events(*engine_, window_, desktop_);
    focused_ = false;
    ASSERT_NO_FATAL_FAILURE(LetGoOutsideAndComeBack(events));
    focusRequests_ = 0;
    captures_.clear();
    desktopButtons_ = SDL_BUTTON_LMASK;
    if (focusedByTheClick) {
      focused_ = true;
      CrossTheBorder(SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    events.Pump();
    Step();
    ASSERT_EQ(input.Touches().size(), 1u) << "held";
    EXPECT_EQ(focusRequests_, focusedByTheClick ? 0 : 1);
    if (!focusedByTheClick) {
      EXPECT_TRUE(captures_.empty()) << "not before the focus comes";
      focused_ = true;
      CrossTheBorder(SDL_WINDOWEVENT_FOCUS_GAINED);
      events.Pump();
      Step();
    }
    EXPECT_EQ(captures_, std::vector{true});
    EXPECT_LT(glm::distance(MoveHeld(events, 101, 100, 41, 0).position, Pixels(101, 100)), 0.01f)
        << "out past the edge";
    desktopButtons_ = 0;
    Click(events, 0, 101, 100);
    Step();
    EXPECT_TRUE(input.Touches().empty());
    EXPECT_EQ(captures_, (std::vector{true, false})) << "the capture ends with the release";
  }
}

// While the mouse is out, a button held down on the desktop is another window's: SDL hears of no
// crossing until it is let go, and the game of no press.
TEST_F(WindowTest, AButtonHeldInAnotherWindowPressesNothing) {
  EventPump events(*engine_, window_, desktop_);
  const Input& input = Get<Input>();
  ASSERT_NO_FATAL_FAILURE(LetGoOutsideAndComeBack(events));
  CrossTheBorder(SDL_WINDOWEVENT_LEAVE);
  desktopButtons_ = SDL_BUTTON_LMASK;
  for (int frame = 0; frame < 3; ++frame) {
    events.Pump();
    Step();
    EXPECT_TRUE(input.Touches().empty());
  }
  desktopButtons_ = 0;
  CrossTheBorder(SDL_WINDOWEVENT_ENTER);
  MoveUntoldHeld(events, 40, 40, 0);
  desktopButtons_ = SDL_BUTTON_LMASK;
  events.Pump();
  Step();
  ASSERT_EQ(input.Touches().size(), 1u) << "the game's own hold, back in, is held";
  EXPECT_LT(glm::distance(input.Touches()[0].position, Pixels(40, 40)), 0.01f);
}

// A desktop with no window manager gives the keyboard's focus to nobody on a click, and SDL follows
// a held mouse out of a window only while it has that focus: a press in a window without it takes
// it, and as it comes the held mouse is captured. SDL then tells of the mouse past the edge where
// it is and of its release there, and the keys come to the window wherever the mouse is.
TEST_F(WindowTest, APressTakesTheFocusAndTheHeldMouseIsFollowedOutside) {
  EventPump events(*engine_, window_, desktop_);
  const Input& input = Get<Input>();
  CrossTheBorder(SDL_WINDOWEVENT_FOCUS_GAINED);
  events.Pump();
  EXPECT_TRUE(captures_.empty()) << "no mouse is held";
  CrossTheBorder(SDL_WINDOWEVENT_FOCUS_LOST);
  events.Pump();
  // The focus comes right after the press, before the input has heard of it.
  Push(
      {.button = {
           .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = 1, .x = 80, .y = 150}});
  CrossTheBorder(SDL_WINDOWEVENT_FOCUS_GAINED);
  events.Pump();
  Step();
  EXPECT_EQ(focusRequests_, 1);
  EXPECT_EQ(captures_, std::vector{true});
  focused_ = true;
  MoveHeld(events, 86, 150, 6, 0);
  EXPECT_TRUE(input.IsMouseButtonHeld(0)) << "the focus's coming lets nothing go";
  for (const auto& [x, dx] : {std::pair{101, 15}, {131, 30}, {116, -15}}) {
    EXPECT_LT(glm::distance(MoveHeld(events, x, 150, dx, 0).position, Pixels(x, 150)), 0.01f) << x;
  }
  Push({.key = {.type = SDL_KEYDOWN, .state = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  events.Pump();
  Step();
  EXPECT_TRUE(input.WasKeyPressed(Key::Escape)) << "with the mouse outside";
  Click(events, 0, 116, 150);
  CrossTheBorder(SDL_WINDOWEVENT_LEAVE);
  events.Pump();
  Step();
  EXPECT_TRUE(input.Touches().empty());
  EXPECT_LT(glm::distance(input.MousePosition(), Pixels(116, 150)), 0.01f) << "let go out there";
  EXPECT_EQ(captures_, (std::vector{true, false})) << "the capture ends with the drag";

  CrossTheBorder(SDL_WINDOWEVENT_ENTER);
  Click(events, 1, 40, 40);
  Click(events, 0, 40, 40);
  EXPECT_EQ(focusRequests_, 1) << "a window with the focus takes it no more";
  EXPECT_EQ(captures_.size(), 2u) << "SDL captures a mouse pressed there by itself";
}

// A mouse that comes back in still held on the desktop goes on held.
TEST_F(WindowTest, AMouseStillHeldAsItComesBackGoesOnHeld) {
  EventPump events(*engine_, window_, desktop_);
  ASSERT_NO_FATAL_FAILURE(PressTheMouseNearTheBottomRight(events));
  MoveHeld(events, 89, 150, 40, 0);
  CrossTheBorder(SDL_WINDOWEVENT_LEAVE);
  CrossTheBorder(SDL_WINDOWEVENT_ENTER);
  const Touch touch = MoveHeld(events, 85, 120);
  EXPECT_TRUE(touch.IsDown());
  EXPECT_TRUE(Get<Input>().IsMouseButtonHeld(0));
}

TEST_F(WindowTest, ASignalQuitsInGoodOrder) {
  bool quit = false;
  engine_->Quitting.Add(this, [&] { quit = true; });
  engine_->Phase(FramePhase::Update).Add([] { std::raise(SIGTERM); });
  QuitOnSignals();
  RunInRealTime(*engine_, window_);
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace engine
