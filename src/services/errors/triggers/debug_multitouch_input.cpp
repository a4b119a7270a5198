/*
 * Recognises a three-finger gesture on three screen squares. `Update` notes when each finger
 * lands, frees the squares and lets `TryGesture` assign the current touches to them. The squares
 * count y from the top and touches from the bottom, so `Check` converts each position first.
 */
#include "services/errors/triggers/debug_multitouch_input.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/loop/time.h"

namespace zavudu {

bool ToggleRect::Contains(engine::Vec2 point) const {
  return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

DebugMultitouchMakeup::DebugMultitouchMakeup(DebugInputType type) : type_(type) {}

void DebugMultitouchMakeup::Calc() {
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  lastWidth = screen.width;
  const float w = static_cast<float>(screen.width);
  const float h = static_cast<float>(screen.height);
  // Sizes are cut to whole pixels. A 1000 by 500 screen gives squares of 200, and the centred one
  // starts at x 400.
  const float s = static_cast<float>(static_cast<int>(0.2f * std::max(w, h)));
  const float cx = static_cast<float>(static_cast<int>((w - s) * 0.5f));
  const auto square = [s](float x, float y) { return ToggleRect{x, y, s, s}; };
  switch (type_) {
    case DebugInputType::LogReport:
      // On that screen: bottom left at (0, 300), bottom right at (800, 300) and top centre at
      // (400, 0).
      rects = {square(0, h - s), square(w - s, h - s), square(cx, 0)};
      break;
    case DebugInputType::HideUi:
      rects = {square(cx, 0), square(w - s, 0), square(cx, h - s)};
      break;
    case DebugInputType::HideUiKeepSystem:
      rects = {square(cx, 0), square(w - s, h - s), square(cx, h - s)};
      break;
    default: rects = {square(0, 0), square(w - s, 0), square(cx, h - s)}; break;
  }
}

void DebugMultitouchMakeup::Reset() {
  for (ToggleRect& rect : rects) rect.occupied = false;
}

bool DebugMultitouchInput::Check(engine::Vec2 position, ToggleRect& rect) {
  if (rect.occupied || !rect.Contains(Invert(position))) return false;
  rect.occupied = true;
  return true;
}

engine::Vec2 DebugMultitouchInput::Invert(engine::Vec2 position) {
  return {position.x, static_cast<float>(engine::Engine::Current().Screen().height) - position.y};
}

void DebugMultitouchInput::Update() {
  // Squares are placed again only when the width has changed.
  if (engine::Engine::Current().Screen().width != Makeup.lastWidth) Makeup.Calc();
  const auto& touches = engine::Get<engine::Input>().Touches();
  const double now = engine::time::RealSinceStart();
  for (const engine::Touch& touch : touches) {
    if (touch.phase == engine::TouchPhase::Began) dictionary_[touch.fingerId] = now;
  }
  // Occupancy describes the touches of this frame alone, so it is rebuilt each time.
  Makeup.Reset();
  if (touches.size() > 1 && TryGesture()) {
    // Forgetting the start times keeps fingers that stay down from firing again; they have to land
    // anew.
    dictionary_.clear();
    InputDetected.SafeInvoke();
  }
}

// Every touch on the screen must be recent, even one outside the squares. Fingers that landed at
// 10.00, 10.05 and 10.15 pass at 10.15; had the first landed at 9.90, its age of 0.25 would exceed
// `delta` and fail the gesture.
bool DebugMultitouchInput::TryGesture() {
  const double now = engine::time::RealSinceStart();
  int counted = 0;
  for (const engine::Touch& touch : engine::Get<engine::Input>().Touches()) {
    const auto began = dictionary_.find(touch.fingerId);
    if (began == dictionary_.end() || now - began->second > delta) return false;
    for (ToggleRect& rect : Makeup.rects) {
      if (!Check(touch.position, rect)) continue;
      ++counted;
      break;
    }
  }
  // A square is taken by one finger at most, so a count of 3 means three different squares.
  return counted > 2 && Makeup.thirdRect().occupied;
}

}  // namespace zavudu
