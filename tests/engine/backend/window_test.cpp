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
