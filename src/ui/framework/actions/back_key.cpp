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

/// A registered button, and the step that a press takes in its place (a click when there is none).
struct Entry {
  Ref<engine::Button> button;
  engine::Action step;
  bool stepped = false;

  bool Gone() const { return !button || (stepped && !step); }
};

struct State {
  std::vector<Entry> buttons;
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
    const engine::Button& button = *it->button;
    if (!button.IsUsable() || !engine::TouchPointOf(button)) continue;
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
  state.engine = &engine::Engine::Current();
  state.frame = frame;
  state.pressed = engine::Get<engine::Input>().WasKeyPressed(engine::Key::Escape);
  state.taken = state.pressed && ClickReachable(state.buttons);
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

void Poll() { ThisFrame(); }

bool Take() {
  State& state = ThisFrame();
  if (!state.pressed || state.taken) return false;
  state.taken = true;
  return true;
}

}  // namespace zavudu::BackKey
