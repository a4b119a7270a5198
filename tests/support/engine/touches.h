#pragma once

#include "engine/input/input.h"
#include "engine/ui/input/control.h"
#include "engine/ui/input/hit_test.h"

namespace engine::testing {

// A finger for tests. Each of these steps the running engine until the finger has lifted.

inline void Tap(Vec2 point) {
  Get<Input>().PressTouch(0, point);
  Engine::Current().Step();
  Get<Input>().ReleaseTouch(0);
  Engine::Current().Step();
}

/// Throws when no finger could reach the control.
inline void Tap(const Control& control) {
  const std::optional<Vec2> point = TouchPointOf(control);
  if (!point) throw std::runtime_error(control.Object().Path() + " is out of reach");
  Tap(*point);
}

inline void Drag(Vec2 from, Vec2 to, int frames = 10) {
  Get<Input>().PressTouch(0, from);
  for (int frame = 1; frame <= frames; ++frame) {
    Engine::Current().Step();
    Get<Input>().MoveTouch(0, from + (to - from) * (static_cast<float>(frame) / frames));
  }
  Engine::Current().Step();
  Get<Input>().ReleaseTouch(0);
  Engine::Current().Step();
}

}  // namespace engine::testing
