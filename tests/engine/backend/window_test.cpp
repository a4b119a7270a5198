#include <SDL.h>

#include <csignal>

#include "engine/backend/event_pump.h"
#include "engine/backend/real_time_loop.h"
#include "support/engine/engine_test.h"

namespace engine {
namespace {

class WindowTest : public testing::EngineTest {
 protected:
  static void Push(SDL_Event event) { SDL_PushEvent(&event); }

  Window window_{{.size = ScreenSize{90, 160}, .offscreen = true}};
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

// A mouse held down and dragged out of the window stops at its edge, as a finger stops at the
// screen's: far out there it has moved no further, and back inside it goes on from the edge.
TEST_F(WindowTest, AMouseHeldPastTheWindowsEdgeStopsThere) {
  EventPump events(*engine_, window_);
  const auto moveTo = [&](int x, int y) {
    Push({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}});
    events.Pump();
    Step();
    return Get<Input>().Touches().at(0).position;
  };
  Push(
      {.button = {
           .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = 1, .x = 80, .y = 150}});
  events.Pump();
  Step();
  ASSERT_EQ(Get<Input>().Touches().size(), 1u);
  const Vec2 inside = moveTo(85, 155);
  for (const auto& [x, y] : {std::pair{300, 155}, {85, 900}, {-500, -500}, {2000, 2000}}) {
    const Vec2 out = moveTo(x, y);
    EXPECT_TRUE(out.x >= 0 && out.x <= 90 && out.y >= 0 && out.y <= 160) << x << ", " << y;
  }
  const Vec2 edge = moveTo(5000, 155);
  EXPECT_FLOAT_EQ(edge.x, 90) << "held at the right edge";
  EXPECT_LT(glm::distance(edge, inside), 5.1f) << "no further from where it left than the edge";
  EXPECT_LT(glm::distance(moveTo(85, 155), inside), 0.01f) << "and back inside where it was";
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
