#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/ui/input/control.h"

namespace engine {

/// Turns the frame's touches and wheel into calls on controls, ahead of every update.
class PointerRouter final : public Module {
 public:
  PointerRouter();

  /// Something drawn over all canvases answers true for the points that are its own.
  Delegate<bool(Vec2)> isCovered;

 private:
  struct Finger {
    PointerEvent event;
    Ref<Control> pressed;
    Ref<Control> dragged;
    bool overPressed = true;
  };

  void Route();
  void Press(const Touch& touch);
  void Move(Finger& finger);
  void TryBeginDrag(Finger& finger);
  void Release(const Finger& finger, bool canceled);
  void TurnWheel();
  static void Call(const Ref<Control>& control, void (Control::*hook)(const PointerEvent&),
                   const PointerEvent& event);

  Input& input_ = Get<Input>();
  /// Those that came down on a control.
  std::vector<Finger> fingers_;
};

}  // namespace engine
