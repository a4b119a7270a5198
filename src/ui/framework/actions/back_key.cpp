#include "ui/framework/actions/back_key.h"

#include <algorithm>
#include <vector>

#include "engine/input/input.h"
#include "engine/loop/engine.h"
#include "engine/loop/time.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/hit_test.h"

namespace zavudu::BackKey {

namespace {

/// A registered button, and the step that a press takes in its place (a click when there is none);
/// or a bubble, which has no button and is always within reach while it lives; or a wait, which
/// takes a press and does nothing with it while it answers true.
struct Entry {
  Ref<engine::Button> button;
  Ref<engine::Component> bubble;
  engine::Delegate<bool()> waiting;
  engine::Action step;
  bool stepped = false;
  bool wait = false;

  bool Gone() const {
    if (wait) return !waiting;
    return (!button && !bubble) || (stepped && !step);
  }
  bool Reachable() const {
    if (wait) return waiting();
    if (bubble) return true;
    return button->IsUsable() && engine::TouchPointOf(*button);
  }
};

/// How long a press handed on waits for a screen that takes it, in unscaled seconds.
constexpr double kPassedPressWait = 1;

struct State {
  std::vector<Entry> buttons;
  /// Until when a press handed on counts again; a press goes once it is taken.
  double passedUntil = -1;
  /// The engine and frame whose press has been looked at, and whether something took it.
  const engine::Engine* engine = nullptr;
  int64_t frame = -1;
  bool pressed = false;
  bool taken = false;
};

State& Current() {
  static State state;
  return state;
}

/// Forgets the buttons that are gone, so that windows opened and closed all day keep none.
void ForgetGone(std::vector<Entry>& buttons) {
  std::erase_if(buttons, [](const Entry& entry) { return entry.Gone(); });
}

/// Clicks the newest close button that a finger could press; false when none is in reach.
bool ClickReachable(std::vector<Entry>& buttons) {
  ForgetGone(buttons);
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    if (!it->Reachable()) continue;
    if (it->wait) return true;
    // A copy: the step or the click may register or forget buttons.
    const engine::Action step = it->step;
    if (it->stepped) {
      step();
    } else {
      it->button->Clicked.Raise();
    }
    return true;
  }
  return false;
}

/// The state of this frame's press, which the top window has had.
State& ThisFrame() {
  State& state = Current();
  const int64_t frame = engine::time::FrameCount();
  if (state.engine == &engine::Engine::Current() && state.frame == frame) return state;
  // Another engine's clock is not this one's: a press handed on there is gone.
  if (state.engine != &engine::Engine::Current()) state.passedUntil = -1;
  state.engine = &engine::Engine::Current();
  state.frame = frame;
  const bool passed = engine::time::UnscaledNow() < state.passedUntil;
  state.pressed = passed || engine::Get<engine::Input>().WasKeyPressed(engine::Key::Escape);
  state.taken = state.pressed && ClickReachable(state.buttons);
  if (state.taken) state.passedUntil = -1;
  return state;
}

}  // namespace

void Register(const Ref<engine::Button>& button) {
  if (!button) return;
  ForgetGone(Current().buttons);
  Current().buttons.push_back({.button = button});
}

void Register(const Ref<engine::Button>& button, engine::Action step) {
  if (!button || !step) return;
  ForgetGone(Current().buttons);
  Current().buttons.push_back({.button = button, .step = std::move(step), .stepped = true});
}

void RegisterBubble(const Ref<engine::Component>& bubble, engine::Action close) {
  if (!bubble || !close) return;
  ForgetGone(Current().buttons);
  Current().buttons.push_back({.bubble = bubble, .step = std::move(close), .stepped = true});
}

void RegisterWait(engine::Delegate<bool()> waiting) {
  if (!waiting) return;
  ForgetGone(Current().buttons);
  Current().buttons.push_back({.waiting = std::move(waiting), .wait = true});
}

void Poll() { ThisFrame(); }

bool Take() {
  State& state = ThisFrame();
  if (!state.pressed || state.taken) return false;
  state.taken = true;
  state.passedUntil = -1;
  return true;
}

void Pass() {
  // From the next frame on: the screens of this one have had the press.
  ThisFrame();
  Current().passedUntil = engine::time::UnscaledNow() + kPassedPressWait;
}

}  // namespace zavudu::BackKey
