#pragma once

#include <vector>

#include "core/context/disposable_list.h"
#include "core/input/input_model.h"
#include "core/time/engine_screen_size_tracker.h"
#include "engine/math/shapes.h"

namespace zavudu {

/// A part of the screen that gives the presses beginning in it their meaning.
struct MobileInputZone {
  void Resize(const EngineScreenSizeTracker& screen);

  /// In fractions of the screen.
  engine::Rect rect;
  MobileInputType Type = MobileInputType::None;
  bool useDeltaCorrection = false;
  engine::Rect rectPixels;
};

/// Sorts touches into zones and turns them into move and rotate vectors.
class MobileInput final : public DisposableList {
 public:
  static constexpr float DEFAULT_WIDTH_INCHES = 3.5f;

  explicit MobileInput(InputModel& model);

  /// Works out this frame's vectors; true when there is a move vector.
  bool Update();

  bool IsInJumoZone(engine::Vec2 position) const;

  /// Each component from -1 to 1; zero without a move pointer.
  engine::Vec2 move;
  /// The frame's drag in the rotate zone, in units of `touchSensitivity` screen widths.
  engine::Vec2 rotate;
  float touchSensitivity = 0.1f;
  /// Above 1 on screens wider than `DEFAULT_WIDTH_INCHES`.
  float touchSensitivityCorrection = 1;
  bool hasMove = false;
  bool hasRotate = false;

 private:
  void HandlePress(InputInstance& pointer);
  void HandleScreenResize();
  void CalculateSensitivityCorrection();
  void TryRotate(const InputInstance& pointer);
  void TryMove();
  float ScreenWidth() const;

  Ref<InputModel> model_;
  Ref<EngineScreenSizeTracker> screenSizeTracker_;
  /// Where zones overlap, the first counts.
  std::vector<MobileInputZone> inputZones_ = {{{0, 0, 0.25f, 0.5f}, MobileInputType::Move},
                                              {{0.4f, 0, 0.6f, 1}, MobileInputType::Rotate, true},
                                              {{0.7f, 0, 0.3f, 0.3f}, MobileInputType::Jump},
                                              {{0, 0, 0.3f, 0.3f}, MobileInputType::Jump}};
};

}  // namespace zavudu
