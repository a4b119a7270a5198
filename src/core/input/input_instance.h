#pragma once

#include <string>

#include "core/input/input_click_utility.h"
#include "engine/input/input.h"
#include "foundation/collections/trace_list.h"

namespace zavudu {

enum class InputPhase { None = 0, Start = 1, Pressed = 2, Ended = 3 };

/// The zone of the screen in which a press began.
enum class MobileInputType { None = 0, Move = 1, Rotate = 2, Jump = 3 };

/// One tracked pointer: a finger or a mouse button. Positions are pixels from the bottom left, and
/// times are unscaled seconds.
class InputInstance final : public Tracked {
 public:
  /// `index` is the mouse button, or the finger id.
  InputInstance(Ref<Context> context, bool isMouse, int index);

  /// Samples the engine's input. The recogniser hears of it in `Invoke`.
  void Update();
  void Invoke();
  /// Releases a pressed pointer, and forgets the press.
  void Reset();
  void Dispose() { ClickUtility.Dispose(); }

  /// Damps the small jumps that a slow frame gives a resting finger.
  static engine::Vec2 CorrectDeltaPosition(const engine::Touch& touch, engine::Vec2 delta);

  /// Since the press began.
  float Duration() const;
  bool IsMoustLeft() const { return IsMouse && Index == 0; }
  bool IsMoustRight() const { return IsMouse && Index == 1; }
  /// "Left Mouse", "Right Mouse", "Touch 1".
  std::string Title() const;
  std::string ToString() const;

  const bool IsMouse;
  const int Index;
  InputClickUtility ClickUtility{*this};

  bool enabled = true;
  bool Pressed = false;
  /// True only in the sample that saw the release.
  bool PressedLastUpdate = false;
  /// True while a click is being dispatched.
  bool justClicked = false;
  InputPhase Phase = InputPhase::None;
  engine::TouchPhase EnginePhace = engine::TouchPhase::Ended;

  engine::Vec2 LastPosition;
  engine::Vec2 CurrentPosition;
  /// Since the last sample.
  engine::Vec2 DeltaPosition;
  /// Pixels a sample, over the last ten.
  float Speed = 0;

  float StartPressTime = 0;
  engine::Vec2 StartPressPosition;
  float MaxDistanceSincePress = 0;

  // Set by the zone of the press.
  MobileInputType type = MobileInputType::None;
  bool useDeltaCorrection = false;

  // For listeners to set during a press: it is over the UI; its click has been used up.
  bool IsUI = false;
  bool IsIgnoredUI = false;
  bool Used = false;

 private:
  void SampleMouse();
  void SampleTouch();
  void UpdatePhase(bool held);
  void UpdateSpeed();

  TraceList<engine::Vec2> path_{10};
  bool pressInvokePending_ = false;
  bool releaseInvokePending_ = false;
  bool resetPending_ = false;
};

}  // namespace zavudu
