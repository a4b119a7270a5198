/*
 * Gives each press the meaning of the screen zone it began in, then derives the move and rotate
 * vectors from the pointers. `HandlePress` writes the zone's type into the pointer, and `Update`
 * later reads it back to find the rotating ones. The move vector follows the model's `MoveTouch`,
 * which is only read here. Drags are measured against the screen's width, so the zones and the
 * sensitivity are recalculated on a resize.
 */
#include "core/input/mobile_input.h"

#include <algorithm>

#include "core/config/compile_constants.h"
#include "engine/platform/device.h"

namespace zavudu {
namespace {

/// The drag that gives a full move, in screen widths.
constexpr float kFullMoveDrag = 0.05f;

}  // namespace

void MobileInputZone::Resize(const EngineScreenSizeTracker& screen) {
  const engine::Vec2 size = screen.Size();
  // On a 1000 by 500 screen the move zone, 0.25 by 0.5, becomes 250 by 250 pixels.
  rectPixels = {rect.x * size.x, rect.y * size.y, rect.width * size.x, rect.height * size.y};
}

MobileInput::MobileInput(InputModel& model)
    : model_(model), screenSizeTracker_(model.GetSharedObject<EngineScreenSizeTracker>()) {
  // The tracker raises on its own bus, which may be an ancestor's.
  AddDisposable(screenSizeTracker_->context->events.Subscribe<ScreenSizeChangedEvent>(
      this, &MobileInput::HandleScreenResize));
  HandleScreenResize();
  // Only pointers already in the model are heard, so they must be created before this object.
  for (const auto& pointer : model.InputInstances) {
    Subscribe(pointer->ClickUtility.Pressed, &MobileInput::HandlePress);
  }
}

bool MobileInput::Update() {
  hasMove = hasRotate = false;
  // Cleared each time, or the last drag would go on after its pointer is gone.
  move = rotate = {};
  for (const auto& pointer : model_->InputInstances) TryRotate(*pointer);
  TryMove();
  return hasMove;
}

// Looks at all the zones, unlike `HandlePress`: a point at (0.8, 0.1) of the screen is in a jump
// zone, though a press there counts as Rotate.
bool MobileInput::IsInJumoZone(engine::Vec2 position) const {
  return std::ranges::any_of(inputZones_, [&](const MobileInputZone& zone) {
    return zone.Type == MobileInputType::Jump && zone.rectPixels.Contains(position);
  });
}

void MobileInput::HandlePress(InputInstance& pointer) {
  for (const MobileInputZone& zone : inputZones_) {
    if (!zone.rectPixels.Contains(pointer.CurrentPosition)) continue;
    pointer.type = zone.Type;
    pointer.useDeltaCorrection = zone.useDeltaCorrection;
    return;
  }
}

void MobileInput::HandleScreenResize() {
  for (MobileInputZone& zone : inputZones_) zone.Resize(*screenSizeTracker_);
  if (CompileConstants::MOBILE && !CompileConstants::EDITOR) CalculateSensitivityCorrection();
}

void MobileInput::CalculateSensitivityCorrection() {
  const float dpi = engine::Get<engine::Device>().Dpi();
  // An unknown density, reported as 0, gives a correction of 1. At 300 dpi, 2100 pixels are 7
  // inches and give 2.
  const float inches = dpi == 0 ? DEFAULT_WIDTH_INCHES : ScreenWidth() / dpi;
  touchSensitivityCorrection = std::max(inches / DEFAULT_WIDTH_INCHES, 1.0f);
}

void MobileInput::TryRotate(const InputInstance& pointer) {
  if (pointer.type != MobileInputType::Rotate || pointer.IsUI) return;
  const float dragDistancePx = touchSensitivity * ScreenWidth();
  // At a width of 1000 and a sensitivity of 0.1, a 50 pixel step gives 0.5 before the correction.
  // With two rotating pointers the later one counts.
  rotate = pointer.DeltaPosition / dragDistancePx * touchSensitivityCorrection;
  hasRotate = true;
}

void MobileInput::TryMove() {
  const Ref<InputInstance>& pointer = model_->MoveTouch;
  if (!pointer) return;
  const float dragMoveDistancePx = kFullMoveDrag * ScreenWidth();
  // Measured from the start of the press, so a finger held still keeps moving the player. At a
  // width of 1000, 25 pixels give 0.5, and 50 or more give 1.
  const engine::Vec2 drag = pointer->CurrentPosition - pointer->StartPressPosition;
  move = glm::clamp(drag / dragMoveDistancePx, -1.0f, 1.0f);
  hasMove = true;
}

float MobileInput::ScreenWidth() const { return screenSizeTracker_->Size().x; }

}  // namespace zavudu
