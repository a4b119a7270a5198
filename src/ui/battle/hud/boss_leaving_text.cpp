/*
 * Words the countdown to a boss's departure and writes it to a badge, setting the text only when
 * the words differ.
 */
#include "ui/battle/hud/boss_leaving_text.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/format.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

std::string BossLeavingText(float setsOffIn) {
  // Rounding up shows 1 for 0.2 s left; the numberless text starts at 0.
  const int seconds = static_cast<int>(std::ceil(setsOffIn));
  if (seconds <= 0) return UiText("UI_Boss_Leaving");
  return Format(UiText("UI_Boss_LeavingIn"), seconds);
}

void SetBossLeavingText(engine::SceneObject& badge, float setsOffIn) {
  auto* text = badge.GetComponentInChildren<engine::Text>(engine::Inactive::Include);
  if (!text) return;
  std::string words = BossLeavingText(setsOffIn);
  if (text->GetText() != words) text->SetText(std::move(words));
}

}  // namespace zavudu
