#pragma once

#include "core/context/context_instance.h"
#include "core/events/event.h"

namespace zavudu {

class InputInstance;
class InputModel;

/// Tells clicks from holds on one pointer, by the limits of the `InputModel`.
class InputClickUtility final : public SharedObjectWithDisposeFlagCheck {
 public:
  enum class ClickState { IDLE = 1, PRESSED = 2, CLICKED = 3, HOLDING = 4 };

  /// The pointer owns this recogniser.
  explicit InputClickUtility(InputInstance& instance) : instance_(instance) {}

  void Press();
  /// Raises `HoldEnded`, `Clicked` or neither, and then `Released`.
  void Release();

  bool IsPressed() const { return State != ClickState::IDLE; }
  bool InsideThreshold() const;

  Event<InputInstance&> Pressed;
  Event<InputInstance&> Clicked;
  Event<InputInstance&> Released;
  /// When a press outlasts a click or strays too far: this, `HoldStarted`, then one of the causes.
  Event<InputInstance&> ClickFailed;
  Event<InputInstance&> HoldStarted;
  Event<InputInstance&> HoldStartedByDistance;
  Event<InputInstance&> HoldStartedByDuration;
  Event<InputInstance&> HoldEnded;

  ClickState State = ClickState::IDLE;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  void Update();

  InputInstance& instance_;
  Ref<InputModel> model_;
  /// The unscaled time before which a release is a click.
  float clickMoment_ = 0;
};

}  // namespace zavudu
