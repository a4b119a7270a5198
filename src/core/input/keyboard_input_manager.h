#pragma once

#include <map>
#include <optional>
#include <span>

#include "core/input/input_event_broadcaster.h"

namespace zavudu {

/// What was held in the last keyboard step.
struct PressedKey {
  static inline bool Alt = false;
  static inline bool Ctrl = false;
  static inline bool Shift = false;
  static inline bool Space = false;

  /// The value of the digit key.
  static std::optional<int32_t> Alpha() { return alpha_; }
  static void SetAlpha(std::optional<int32_t> alpha);
  static inline Event<> AlphaChanged;

 private:
  static inline std::optional<int32_t> alpha_;
};

/// Polls the function and editing keys in each frame update, and in the editor the letters and
/// digits too. A held key does not repeat.
class KeyboardInputManager : public InputEventBroadcaster {
 public:
  /// Runs when the key is released, replacing an earlier action. Only on a mobile device.
  void AddHotkey(engine::Key key, Action action);

  InputEvent ButtonPressed;
  /// Return is raised twice, and the keypad's Enter once as Return.
  InputEvent ButtonReleased;
  InputEvent ButtonAlphaPressed;
  InputEvent ButtonAlphaReleased;

  bool Enable = true;

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override { hotKeys_.clear(); }

 private:
  void EngineUpdate();
  void ReadModifiers();
  void PollButtons(std::span<const engine::Key> keys);
  void PollDigits();

  const engine::Input& input_ = engine::Get<engine::Input>();
  std::map<engine::Key, Action> hotKeys_;
};

}  // namespace zavudu
