#pragma once

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/key.h"
#include "engine/loop/engine.h"
#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are pixels from the bottom left; a mouse held down may be
/// outside the screen.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position = {};
  /// Since the last frame.
  Vec2 deltaPosition = {};
  /// The unscaled seconds that `deltaPosition` took.
  float deltaTime = 0;

  /// False in the one frame in which the finger is still listed after leaving.
  bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// What the player is doing in this frame. Touch 0 and the left mouse button are the same thing.
///
/// The window, or a test, feeds events in; they show from the next frame's `Input` phase, in order.
/// A finger, button or key changes state at most once a frame and later events wait their turn, so
/// even the quickest tap is seen as a press in one frame and a release in the next.
class Input : public Module {
 public:
  /// Left, right and middle.
  static constexpr int kMouseButtons = 3;

  Input();

  /// In the order in which they came down.
  const std::vector<Touch>& Touches() const { return touches_; }
  /// Null when that finger is not listed.
  const Touch* FindTouch(int fingerId) const;

  Vec2 MousePosition() const { return mousePosition_; }
  bool IsMouseButtonHeld(int button) const { return buttons_.at(button).held; }
  bool WasMouseButtonPressed(int button) const { return buttons_.at(button).WasPressed(); }
  bool WasMouseButtonReleased(int button) const { return buttons_.at(button).WasReleased(); }
  /// Wheel notches in this frame, positive away from the player.
  float ScrollDelta() const { return scroll_; }

  bool IsKeyHeld(Key key) const { return StateOf(key).held; }
  bool WasKeyPressed(Key key) const { return StateOf(key).WasPressed(); }
  bool WasKeyReleased(Key key) const { return StateOf(key).WasReleased(); }
  /// UTF-8 typed in this frame.
  const std::string& TypedText() const { return typedText_; }

  /// "Horizontal" and "Vertical" are -1, 0 or 1 from the arrows and WASD. "Mouse X" and "Mouse Y"
  /// are a tenth for each pixel moved, "Mouse ScrollWheel" for each notch. Any other name is 0.
  float Axis(std::string_view name) const;

  /// The window shows or hides the cursor, and confines it, as these say.
  bool cursorVisible = true;
  bool cursorLocked = false;

  // Feeding. An event that changes nothing, such as lifting a finger that is up, is ignored.
  void PressTouch(int fingerId, Vec2 position);
  void MoveTouch(int fingerId, Vec2 position);
  void ReleaseTouch(int fingerId);
  void MoveMouse(Vec2 position) { MoveTouch(0, position); }
  void SetMouseButton(int button, bool held);
  void Scroll(float notches);
  void SetKey(Key key, bool held);
  void TypeText(std::string text);
  /// Cancels every touch and lets go of every button and key.
  void ReleaseAll();

 private:
  struct Switch {
    bool WasPressed() const { return changed && held; }
    bool WasReleased() const { return changed && !held; }
    bool TrySet(bool down);

    bool held = false;
    bool changed = false;
  };

  const Switch& StateOf(Key key) const { return keys_.at(static_cast<size_t>(key)); }
  void BeginFrame();
  void ForgetLastFrame();

  // Each answers false when the event has to wait for the next frame.
  bool TryPress(int fingerId, Vec2 position);
  bool TryMove(int fingerId, Vec2 position);
  bool TryEnd(int fingerId, TouchPhase phase);
  bool TryReleaseAll();

  template <class Event>
  void Queue(Event event);

  std::deque<Delegate<bool()>> events_;
  std::vector<Touch> touches_;
  std::array<Switch, kMouseButtons> buttons_;
  std::array<Switch, static_cast<size_t>(Key::kCount)> keys_;
  Vec2 mousePosition_ = {};
  Vec2 lastMousePosition_ = {};
  float scroll_ = 0;
  std::string typedText_;
};

}  // namespace engine
