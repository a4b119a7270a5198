#pragma once

#include <optional>

#include "core/input/input_model.h"
#include "engine/physics/physics.h"

namespace zavudu {

/// Names of the engine's input axes.
struct EngineInputAxis {
  static constexpr const char* MouseScrollWheel = "Mouse ScrollWheel";
  static constexpr const char* MouseX = "Mouse X";
  static constexpr const char* MouseY = "Mouse Y";
  static constexpr const char* Horizontal = "Horizontal";
  static constexpr const char* Vertical = "Vertical";
  static constexpr const char* Float = "Float";
  static constexpr const char* Fov = "Fov";
  static constexpr const char* RT = "RT";
  static constexpr const char* Nitro = "Nitro";
};

/// What a pointer or key event carries; each event fills only its own fields.
struct InputEventArgs {
  /// The value of a digit key.
  std::optional<int32_t> alpha;
  /// What a click in the world met.
  std::optional<engine::RaycastHit> hit;
  engine::Key keyCode = engine::Key::None;
  /// Of a click or a scroll, in pixels.
  engine::Vec2 pointerPosition;
  float scrollDelta = 0;
  Ref<InputInstance> touch;
};

/// The base of the pointer and keyboard services.
class InputEventBroadcaster : public SharedObjectWithDisposeFlagCheck {
 public:
  /// A handler takes the sender and the arguments, or nothing.
  using InputEvent = Event<InputEventBroadcaster&, const InputEventArgs&>;

  InputModel& Model() const { return *model_; }

 protected:
  void Initialize() override { model_ = GetSharedObject<InputModel>(); }

  /// Raises the event, reporting what a handler throws. `touch` defaults to the current pointer.
  void Try(const InputEvent& handler, InputEventArgs args) {
    if (!args.touch && model_) args.touch = model_->CurrentInstance;
    handler.SafeInvoke(*this, args);
  }

  /// Gone once a handler has disposed the context.
  Ref<InputModel> model_;
};

}  // namespace zavudu
