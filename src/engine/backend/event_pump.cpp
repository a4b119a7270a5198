#include "engine/backend/event_pump.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {{SDLK_ESCAPE, Key::Escape},
                                                      {SDLK_AC_BACK, Key::Escape},
                                                      {SDLK_RETURN, Key::Return},
                                                      {SDLK_KP_ENTER, Key::KeypadEnter},
                                                      {SDLK_TAB, Key::Tab},
                                                      {SDLK_SPACE, Key::Space},
                                                      {SDLK_BACKSPACE, Key::Backspace},
                                                      {SDLK_MINUS, Key::Minus},
                                                      {SDLK_EQUALS, Key::Equals},
                                                      {SDLK_BACKQUOTE, Key::BackQuote},
                                                      {SDLK_INSERT, Key::Insert},
                                                      {SDLK_DELETE, Key::Delete},
                                                      {SDLK_HOME, Key::Home},
                                                      {SDLK_END, Key::End},
                                                      {SDLK_PAGEUP, Key::PageUp},
                                                      {SDLK_PAGEDOWN, Key::PageDown},
                                                      {SDLK_LEFT, Key::LeftArrow},
                                                      {SDLK_RIGHT, Key::RightArrow},
                                                      {SDLK_UP, Key::UpArrow},
                                                      {SDLK_DOWN, Key::DownArrow},
                                                      {SDLK_LSHIFT, Key::LeftShift},
                                                      {SDLK_RSHIFT, Key::RightShift},
                                                      {SDLK_LCTRL, Key::LeftControl},
                                                      {SDLK_RCTRL, Key::RightControl},
                                                      {SDLK_LALT, Key::LeftAlt},
                                                      {SDLK_RALT, Key::RightAlt}};

Key KeyOf(SDL_Keycode code) {
  const auto after = [](Key first, int steps) { return Key(static_cast<int>(first) + steps); };
  if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Alpha0, code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return Key::None;
}

int ButtonOf(Uint8 button) {
  if (button == SDL_BUTTON_LEFT) return 0;
  if (button == SDL_BUTTON_RIGHT) return 1;
  return button == SDL_BUTTON_MIDDLE ? 2 : -1;
}

/// The engine's mouse buttons with SDL's masks for them.
constexpr std::pair<int, uint32_t> kButtonMasks[] = {
    {0, SDL_BUTTON_LMASK}, {1, SDL_BUTTON_RMASK}, {2, SDL_BUTTON_MMASK}};

}  // namespace

EventPump::EventPump(Engine& engine, Window& window)
    : EventPump(engine, window, SdlMouse(window.Handle())) {}

EventPump::EventPump(Engine& engine, Window& window, DesktopMouse desktop)
    : engine_(engine), window_(window), input_(engine.Get<Input>()), desktop_(std::move(desktop)) {}

EventPump::DesktopMouse EventPump::SdlMouse(SDL_Window* window) {
  return {
      .buttons = [] { return SDL_GetGlobalMouseState(nullptr, nullptr); },
      .focused = [window] { return SDL_GetKeyboardFocus() == window; },
      .takeFocus = [window] { SDL_SetWindowInputFocus(window); },
      .capture = [](bool on) { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); },
  };
}

void EventPump::Pump() {
  window_.SetCursor(input_.cursorVisible, input_.cursorLocked);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  PressButtonsHeldAgain();
  engine_.SetScreen(window_.Size());
}

void EventPump::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return engine_.RequestQuit();
    case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND: return engine_.SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND: return engine_.SetPaused(false);
    case SDL_MOUSEMOTION:
      return MoveMouse({event.motion.x, event.motion.y}, {event.motion.xrel, event.motion.yrel},
                       (event.motion.state & ~releasedUntold_) != 0);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A mouse let go past the border is let go where it was held.
      MoveMouse({event.button.x, event.button.y}, {}, true);
      if (!event.button.state) heldAt_.reset();
      return HandleButton(event.button.button, event.button.state);
    case SDL_MOUSEWHEEL: return input_.Scroll(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return input_.SetKey(KeyOf(event.key.keysym.sym), event.key.state);
    case SDL_TEXTINPUT: return input_.TypeText(event.text.text);
  }
}

void EventPump::HandleWindowEvent(int kind) {
  switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: CaptureTheHeldMouse(); return engine_.SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      fingers_.clear();
      input_.ReleaseAll();
      held_ = 0;
      EndTheCaptureWhenLetGo();
      return engine_.SetFocus(false);
    case SDL_WINDOWEVENT_ENTER:
      // A held mouse back in a window without the keyboard's focus is told of next where it came
      // in, on the border too, with no step: it is there, not still where it went out.
      heldAt_.reset();
      mouseInside_ = true;
      LetGoOfButtonsReleasedOutside();
      return EndTheCaptureWhenLetGo();
    case SDL_WINDOWEVENT_LEAVE: mouseInside_ = false; return;
    case SDL_WINDOWEVENT_MINIMIZED: return engine_.SetPaused(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return engine_.SetPaused(false);
  }
}

void EventPump::HandleButton(uint8_t button, bool held) {
  const uint32_t mask = SDL_BUTTON(button);
  // The release of the press that SDL dropped after a release outside that it was not told of:
  // the click is pressed too, so that it is not lost.
  if (!held && (releasedUntold_ & mask) != 0) input_.SetMouseButton(ButtonOf(button), true);
  releasedUntold_ &= ~mask;
  if (held) return Press(ButtonOf(button), mask, true);
  if (ButtonOf(button) >= 0) held_ &= ~mask;
  input_.SetMouseButton(ButtonOf(button), false);
  EndTheCaptureWhenLetGo();
}

void EventPump::Press(int button, uint32_t mask, bool toldBySdl) {
  if (button >= 0) held_ |= mask;
  input_.SetMouseButton(button, true);
  // SDL follows a held mouse out of the window only while the window has the keyboard's focus, and
  // captures it by itself only as it is told of the press there. A desktop with no window manager
  // gives that focus to nobody on a click: the press takes it, and the mouse is captured as it
  // comes.
  if (!desktop_.focused()) return desktop_.takeFocus();
  if (!toldBySdl) CaptureTheHeldMouse();
}

void EventPump::CaptureTheHeldMouse() {
  // SDL captures a mouse by itself only as a button goes down in a window with the keyboard's
  // focus.
  if (captured_ || held_ == 0) return;
  desktop_.capture(true);
  captured_ = true;
}

void EventPump::EndTheCaptureWhenLetGo() {
  if (!captured_ || held_ != 0) return;
  desktop_.capture(false);
  captured_ = false;
}

void EventPump::LetGoOfButtonsReleasedOutside() {
  // Outside a window without the keyboard's focus, SDL is told of no motion of the mouse, nor, once
  // it has come back in and gone out again, of its release: a mouse let go out there came back in
  // still held, the scope up and the view following it, until the next click.
  const uint32_t down = desktop_.buttons();
  for (const auto& [button, mask] : kButtonMasks) {
    if (!input_.IsMouseButtonHeld(button) || (down & mask) != 0) continue;
    releasedUntold_ |= mask;
    held_ &= ~mask;
    input_.SetMouseButton(button, false);
  }
}

void EventPump::PressButtonsHeldAgain() {
  // SDL drops the press of a button that it counts held still and tells of the hold only by the
  // motion's state, which it gave all along: the hold, a drag too, would be seen only as it ended.
  if (releasedUntold_ == 0 || !mouseInside_) return;
  const uint32_t down = desktop_.buttons() & releasedUntold_;
  for (const auto& [button, mask] : kButtonMasks) {
    if ((down & mask) == 0) continue;
    releasedUntold_ &= ~mask;
    Press(button, mask, false);
  }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& event) {
  const Vec2 position = FractionToPixels({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) {
    const auto finger = fingers_.emplace(event.fingerId, LowestFreeFinger()).first;
    return input_.PressTouch(finger->second, position);
  }
  const auto finger = fingers_.find(event.fingerId);
  if (finger == fingers_.end()) return;
  input_.MoveTouch(finger->second, position);
  if (event.type == SDL_FINGERUP) input_.ReleaseTouch(fingers_.extract(finger).mapped());
}

void EventPump::MoveMouse(glm::ivec2 reported, glm::ivec2 step, bool held) {
  glm::ivec2 units;
  SDL_GetWindowSize(window_.Handle(), &units.x, &units.y);
  const bool onBorder =
      reported.x == 0 || reported.y == 0 || reported.x == units.x - 1 || reported.y == units.y - 1;
  // SDL follows a held mouse out of the window only while the window has the keyboard's focus;
  // otherwise it reports the mouse stopped on the border, in the strip that turns the view by
  // itself, with the relative steps that took it past. There the held mouse follows those steps.
  const glm::ivec2 at = held && heldAt_ && onBorder ? *heldAt_ + step : reported;
  heldAt_ = held ? std::optional(at) : std::nullopt;
  input_.MoveMouse(ToPixels(at.x, at.y));
}

int EventPump::LowestFreeFinger() const {
  int id = 0;
  while (std::ranges::any_of(fingers_, [&](const auto& finger) { return finger.second == id; })) {
    ++id;
  }
  return id;
}

Vec2 EventPump::ToPixels(int x, int y) const {
  glm::ivec2 units;
  SDL_GetWindowSize(window_.Handle(), &units.x, &units.y);
  // A mouse held down goes on reporting outside the window, and a drag goes on with it there: held
  // at the edge, the mouse's further motion was lost and it rested in the strip that turns the view
  // by itself, so that the view swung on while the mouse went on or had stopped.
  return FractionToPixels((Vec2(x, y) + 0.5f) / Vec2(glm::max(units, 1)));
}

Vec2 EventPump::FractionToPixels(Vec2 fraction) const {
  const ScreenSize size = window_.Size();
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(size.width, size.height);
}

}  // namespace engine
