/*
 * Picks, once on waking, whether the canvas beside it scales by height or by width.
 */
#include "ui/framework/widgets/canvas_scaler_adjuster.h"

#include "engine/loop/engine.h"
#include "engine/ui/canvas.h"

namespace zavudu {

void CanvasScalerAdjuster::OnWake() {
  engine::Canvas* canvas = Object().GetComponent<engine::Canvas>();
  if (!canvas) return;
  const engine::ScreenSize screen = engine::Engine::Current().Screen();
  const engine::Vec2 reference = canvas->ReferenceResolution();
  const float screenRatio = static_cast<float>(screen.height) / static_cast<float>(screen.width);
  // With a 1080 by 1920 reference (1.78), a 1200 by 1920 screen gives 1.6, so the match is 1, the
  // height.
  canvas->SetMatch(screenRatio < reference.y / reference.x ? 1.0f : 0.0f);
}

}  // namespace zavudu
