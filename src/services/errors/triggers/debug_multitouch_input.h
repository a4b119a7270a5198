#pragma once

#include <array>
#include <map>

#include "engine/math/vector.h"
#include "services/errors/triggers/debug_input_source.h"

namespace zavudu {

/// A screen square in pixels from the top left corner.
struct ToggleRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool occupied = false;

  bool Contains(engine::Vec2 topLeftPoint) const;
};

/// The three squares of one gesture kind: a fifth of the screen's longer side each.
struct DebugMultitouchMakeup {
  explicit DebugMultitouchMakeup(DebugInputType type);

  /// Places the squares for the current screen.
  void Calc();
  void Reset();

  /// Also the third entry of `rects`; the gesture must include it.
  ToggleRect& thirdRect() { return rects[2]; }
  std::array<ToggleRect, 3> rects;
  int lastWidth = 0;

 private:
  DebugInputType type_;
};

/// Fires when three fingers land, within 0.2 seconds of each other, on the three squares of its
/// kind.
class DebugMultitouchInput final : public IDebugInputSource {
 public:
  static constexpr float delta = 0.2f;

  explicit DebugMultitouchInput(DebugInputType type) : Makeup(type) { Makeup.Calc(); }

  void Update() override;
  /// False when the square is taken or does not hold the point; otherwise takes it.
  static bool Check(engine::Vec2 position, ToggleRect& rect);
  /// The point with its y measured from the top.
  static engine::Vec2 Invert(engine::Vec2 position);

  DebugMultitouchMakeup Makeup;

 private:
  bool TryGesture();

  /// When each finger's touch began, in real seconds.
  std::map<int, double> dictionary_;
};

}  // namespace zavudu
