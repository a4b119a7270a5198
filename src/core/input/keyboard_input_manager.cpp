/*
 * Polls the keyboard once per engine update and raises press and release events. The modifiers are
 * read first, so a listener of any key event sees this frame's Shift, Alt, Ctrl and Space. The
 * shared state goes to the static `PressedKey` and in part to the model, whose
 * `allowHotkeyProcess` opens the letters and digits in the editor.
 */
#include "core/input/keyboard_input_manager.h"

#include "core/config/compile_constants.h"
#include "core/time/engine_events.h"

namespace zavudu {
namespace {

using engine::Key;
using enum engine::Key;

// In polling order.
constexpr Key kButtonCodes[] = {F1,     F2,     F3,  F4,       F5,     F6,     F7,
                                F8,     F9,     F10, F11,      F12,    Insert, Home,
                                PageUp, Delete, End, PageDown, Escape, Return, Tab};
constexpr Key kLetterCodes[] = {Space, Q, E, R, T, Y, U, I, O, P, F,       G,       H,
                                J,     K, L, Z, X, C, V, B, N, M, LeftAlt, RightAlt};
// The value is the position on the key row, except that 0 stays 0; no key gives 10.
constexpr std::pair<Key, int32_t> kButtonAlphaCodes[] = {
    {Alpha1, 1}, {Alpha2, 2}, {Alpha3, 3}, {Alpha4, 4}, {Alpha5, 5}, {Alpha6, 6},
    {Alpha7, 7}, {Alpha8, 8}, {Alpha9, 9}, {Alpha0, 0}, {Minus, 11}, {Equals, 12}};

}  // namespace

void PressedKey::SetAlpha(std::optional<int32_t> alpha) {
  // `exchange` returns the old value, so setting the same value again raises nothing.
  if (std::exchange(alpha_, alpha) != alpha) AlphaChanged.SafeInvoke();
}

void KeyboardInputManager::Initialize() {
  InputEventBroadcaster::Initialize();
  context->events.Subscribe<EngineUpdateEvent>(this, &KeyboardInputManager::EngineUpdate);
}

void KeyboardInputManager::AddHotkey(Key key, Action action) {
  // Of the stored keys only those in `kButtonCodes` can fire, since the letters are polled in the
  // editor alone, where nothing is stored.
  if (CompileConstants::MOBILE && !CompileConstants::EDITOR) hotKeys_[key] = std::move(action);
}

void KeyboardInputManager::EngineUpdate() {
  if (!Enable) return;
  ReadModifiers();
  PollButtons(kButtonCodes);
  if (CompileConstants::EDITOR && model_ && model_->allowHotkeyProcess) {
    PollButtons(kLetterCodes);
    PollDigits();
  }
  // The keypad's Enter is in no table, so it raises this event but does not run a hotkey stored
  // for Return.
  if (input_.WasKeyReleased(KeypadEnter) || input_.WasKeyReleased(Return)) {
    Try(ButtonReleased, {.keyCode = Return});
  }
}

void KeyboardInputManager::ReadModifiers() {
  const auto either = [this](Key a, Key b) { return input_.IsKeyHeld(a) || input_.IsKeyHeld(b); };
  model_->Shift = PressedKey::Shift = either(LeftShift, RightShift);
  model_->Alt = PressedKey::Alt = either(LeftAlt, RightAlt);
  model_->Space = PressedKey::Space = input_.IsKeyHeld(Space);
  PressedKey::Ctrl = either(LeftControl, RightControl);
}

void KeyboardInputManager::PollButtons(std::span<const Key> keys) {
  for (const Key key : keys) {
    // The hotkey runs before the listeners, and a release is reported before a press seen in the
    // same frame.
    if (input_.WasKeyReleased(key)) {
      if (const auto hotKey = hotKeys_.find(key); hotKey != hotKeys_.end()) hotKey->second();
      Try(ButtonReleased, {.keyCode = key});
    }
    if (input_.WasKeyPressed(key)) Try(ButtonPressed, {.keyCode = key});
  }
}

void KeyboardInputManager::PollDigits() {
  PressedKey::SetAlpha(std::nullopt);
  for (const auto& [key, digit] : kButtonAlphaCodes) {
    if (input_.WasKeyReleased(key)) Try(ButtonAlphaReleased, {.alpha = digit, .keyCode = key});
    if (input_.WasKeyPressed(key)) Try(ButtonAlphaPressed, {.alpha = digit, .keyCode = key});
    // The last held key in table order wins: with 2 and 5 down the value ends as 5, and with 1 and
    // 0 down as 0.
    if (input_.IsKeyHeld(key)) PressedKey::SetAlpha(digit);
  }
}

}  // namespace zavudu
