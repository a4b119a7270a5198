/*
 * Samples one mouse button or touch and turns it into a phase, movement, speed and click events.
 * `Update` only records what happened and sets pending flags; `Invoke` must follow it to call the
 * click recogniser and to reset an idle or disabled pointer. The held state of the previous update
 * decides each phase, so `Pressed` links one update to the next.
 */
#include "core/input/input_instance.h"

#include <array>

#include "core/time/engine_events.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

using engine::TouchPhase;
using engine::Vec2;

constexpr float kSlowFrameSeconds = 0.08f;
constexpr float kLargestDampedDelta = 11;
constexpr float kDamping = 5;

float Damp(float delta) {
  const float size = std::abs(delta);
  // Zero must return here, or the minimum of 1 below would turn it into movement. A delta of 10
  // becomes 2, -3 becomes -1, and 12 stays as it is.
  if (size == 0 || size > kLargestDampedDelta) return delta;
  return std::copysign(std::max(size / kDamping, 1.0f), delta);
}

}  // namespace

InputInstance::InputInstance(Ref<Context> context, bool isMouse, int index)
    : IsMouse(isMouse), Index(index) {
  ClickUtility.Init(std::move(context));
}

void InputInstance::Update() {
  if (!enabled) {
    // `Invoke` then resets the pointer, so a button still held when it is enabled again counts as
    // a new press.
    resetPending_ = true;
    return;
  }
  PressedLastUpdate = false;
  LastPosition = CurrentPosition;
  IsMouse ? SampleMouse() : SampleTouch();
  UpdateSpeed();
}

void InputInstance::SampleMouse() {
  const auto& input = engine::Get<engine::Input>();
  CurrentPosition = input.MousePosition();
  DeltaPosition = CurrentPosition - LastPosition;
  UpdatePhase(input.IsMouseButtonHeld(Index));
}

void InputInstance::SampleTouch() {
  const engine::Touch* touch = engine::Get<engine::Input>().FindTouch(Index);
  // A touch that has vanished leaves the pointer at its last position and counts as not held
  // below.
  if (touch) CurrentPosition = touch->position;
  DeltaPosition = CurrentPosition - LastPosition;
  if (!touch || touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended) {
    DeltaPosition = {};
  } else if (touch->phase == TouchPhase::Moved && useDeltaCorrection) {
    DeltaPosition = CorrectDeltaPosition(*touch, DeltaPosition);
  }
  UpdatePhase(touch && touch->IsDown());
}

void InputInstance::UpdatePhase(bool held) {
  // The old and new held states give four cases: held on, released, just pressed and idle.
  const bool wasHeld = std::exchange(Pressed, held);
  if (wasHeld && held) {
    Phase = InputPhase::Pressed;
    EnginePhace = TouchPhase::Stationary;
    MaxDistanceSincePress =
        std::max(MaxDistanceSincePress, glm::distance(StartPressPosition, CurrentPosition));
  } else if (wasHeld) {
    Phase = InputPhase::Ended;
    EnginePhace = TouchPhase::Ended;
    PressedLastUpdate = true;
    releaseInvokePending_ = true;
  } else if (held) {
    Phase = InputPhase::Start;
    EnginePhace = TouchPhase::Began;
    MaxDistanceSincePress = 0;
    StartPressTime = EngineEventInfo::unscaledTime;
    // The last position moves along too, so the jump from where the previous press ended does not
    // count as movement.
    StartPressPosition = LastPosition = CurrentPosition;
    DeltaPosition = {};
    pressInvokePending_ = true;
  } else {
    resetPending_ = true;
  }
}

void InputInstance::UpdateSpeed() {
  // Added before the division, so the count is not zero. Steps of 4 and 5 make three points and a
  // speed of 3.
  path_.Add(CurrentPosition);
  float length = 0;
  for (size_t i = 1; i < path_.Count(); ++i) length += glm::distance(path_[i - 1], path_[i]);
  Speed = length / static_cast<float>(path_.Count());
}

void InputInstance::Invoke() {
  // Each flag is cleared before its call. One `Update` sets at most one of the three.
  if (std::exchange(releaseInvokePending_, false)) ClickUtility.Release();
  if (std::exchange(pressInvokePending_, false)) ClickUtility.Press();
  if (std::exchange(resetPending_, false)) Reset();
}

void InputInstance::Reset() {
  path_.Clear();
  Speed = 0;
  StartPressTime = 0;
  // Closes a press that was cut short, as when the pointer is disabled. After an ordinary release
  // `Pressed` is already false, so `Released` is not raised twice.
  if (Pressed) ClickUtility.Release();
  Pressed = IsIgnoredUI = IsUI = Used = useDeltaCorrection = false;
  type = MobileInputType::None;
  Phase = InputPhase::None;
  EnginePhace = TouchPhase::Ended;
}

Vec2 InputInstance::CorrectDeltaPosition(const engine::Touch& touch, Vec2 delta) {
  return touch.deltaTime > kSlowFrameSeconds ? Vec2(Damp(delta.x), Damp(delta.y)) : delta;
}

// Meaningful from a press until the reset, which sets the start time to 0.
float InputInstance::Duration() const { return EngineEventInfo::unscaledTime - StartPressTime; }

std::string InputInstance::Title() const {
  if (!IsMouse) return Format("Touch {0}", Index + 1);
  return IsMoustLeft() ? "Left Mouse" : "Right Mouse";
}

std::string InputInstance::ToString() const {
  // Indexed by the value of `InputPhase`, so the order must match that enum.
  constexpr std::array phases = {"None", "Start", "Pressed", "Ended"};
  return Format("InputInstance {0}{1} {2}", Index, IsMouse ? " (mouse)" : "",
                phases[static_cast<size_t>(Phase)]);
}

}  // namespace zavudu
