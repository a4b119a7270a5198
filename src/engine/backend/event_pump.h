#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <map>
#include <optional>

#include "engine/backend/window.h"
#include "engine/input/input.h"

union SDL_Event;
struct SDL_Window;
struct SDL_TouchFingerEvent;

namespace engine {

/// Turns the window's events into the engine's input, screen size, focus, pause and quit.
class EventPump {
 public:
  /// What the pump asks of the desktop about the window's mouse.
  struct DesktopMouse {
    /// The mouse buttons that the desktop holds down now, wherever the mouse is, as SDL's masks.
    std::function<uint32_t()> buttons;
    /// Whether the window has the keyboard's focus.
    std::function<bool()> focused;
    /// Asks for the keyboard's focus for the window, which comes by its focus event.
    std::function<void()> takeFocus;
    /// Has the window told of the mouse outside it too, or, with false, no longer.
    std::function<void(bool)> capture;
  };

  /// Both must outlive the pump. SDL asks the desktop.
  EventPump(Engine& engine, Window& window);
  EventPump(Engine& engine, Window& window, DesktopMouse desktop);

  /// Handles every event that is waiting.
  void Pump();

 private:
  static DesktopMouse SdlMouse(SDL_Window* window);

  void Handle(const SDL_Event& event);
  void HandleButton(uint8_t button, bool held);
  /// Holds the engine's mouse `button` (none when negative), SDL's `mask`, from now, and has it
  /// followed past the window's edge: `toldBySdl` when SDL was told of the press.
  void Press(int button, uint32_t mask, bool toldBySdl);
  /// Has the window told of the held mouse outside it while it has the keyboard's focus.
  void CaptureTheHeldMouse();
  /// Ends the capture once no mouse button is held.
  void EndTheCaptureWhenLetGo();
  /// Lets go of the held mouse buttons that the desktop no longer holds down.
  void LetGoOfButtonsReleasedOutside();
  /// Presses, where the mouse is, the buttons released untold that the desktop holds down again
  /// while the mouse is in the window.
  void PressButtonsHeldAgain();
  void HandleWindowEvent(int kind);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  /// Moves the mouse to where SDL reports it, in the window's units, or, while it is held and
  /// reported on the window's border, by its relative `step` from where it was.
  void MoveMouse(glm::ivec2 reported, glm::ivec2 step, bool held);
  int LowestFreeFinger() const;
  /// From the desktop's units, counted from the top left.
  Vec2 ToPixels(int x, int y) const;
  Vec2 FractionToPixels(Vec2 fraction) const;

  Engine& engine_;
  Window& window_;
  Input& input_;
  /// The small ids given to the fingers that are down, by SDL's id.
  std::map<int64_t, int> fingers_;
  /// Where a held mouse is, in the window's units: past the border too. Forgotten as it comes back
  /// in.
  std::optional<glm::ivec2> heldAt_;
  DesktopMouse desktop_;
  /// The mouse buttons held as SDL told of them, as its masks. The input hears of them a frame
  /// late.
  uint32_t held_ = 0;
  /// Whether the pump has the window told of the mouse outside it.
  bool captured_ = false;
  /// The buttons, as SDL's masks, let go of outside a window without the keyboard's focus: SDL is
  /// not told of that release, counts them held still and so drops their next press, telling of its
  /// release only. A change of focus changes nothing of that: SDL tells of no button then.
  uint32_t releasedUntold_ = 0;
  /// Whether the mouse is in the window, as its enter and leave events tell. A button held down on
  /// the desktop while the mouse is out is another window's, and SDL hears of no crossing until it
  /// is let go.
  bool mouseInside_ = false;
};

}  // namespace engine
