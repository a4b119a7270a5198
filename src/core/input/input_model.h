#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "core/input/input_instance.h"

namespace zavudu {

/// The tracked pointers and the limits of a click. The `InputManager` keeps it up to date.
class InputModel : public SharedObjectWithDisposeFlagCheck {
 public:
  /// That pointer, which becomes `CurrentInstance`.
  InputInstance& GetInstance(size_t index);
  /// The first pointer that is down; null when none is.
  InputInstance* GetPressedTouch() const;

  engine::Vec3 Target() const { return {Center, 0}; }
  void InvokeMoveTouchUpdated() { MoveTouchUpdated.SafeInvoke(); }

  Event<> MoveTouchUpdated;
  /// Half the screen's size, in pixels.
  engine::Vec2 Center;
  /// The pointer that the manager stepped last.
  Ref<InputInstance> CurrentInstance;
  std::vector<std::unique_ptr<InputInstance>> InputInstances;
  /// The pointer that drives the mobile move vector, if any.
  Ref<InputInstance> MoveTouch;

  /// Enables the keyboard's movement axes, and in the editor its letters and digits.
  bool allowHotkeyProcess = false;
  bool Alt = false;
  bool Shift = false;
  bool Space = false;

  /// A click stays strictly within this many pixels, and unscaled seconds, of its press.
  float clickDistanceTreshold = 25;
  float clickDurationTreshold = 0.25f;

 protected:
  void OnDispose() override;
};

}  // namespace zavudu
