/*
 * Turns a whole shield value into the badge's look: each five points make a tier, which picks the
 * images, and the place within the tier picks the colour. SetValueWithState sets everything, while
 * SetOnlyValue changes just the number.
 */
#include "ui/battle/hud/ui_player_shields.h"

#include <string>

#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace zavudu {
namespace {

void Enable(const Ref<engine::UiImage>& image, bool enabled) {
  if (image) image->SetEnabled(enabled);
}

void Tint(const Ref<engine::UiImage>& image, engine::Color color) {
  if (image) image->SetColor(color);
}

}  // namespace

void UIPlayerShieldsHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("base1", base1);
  fields.Add("base2", base2);
  fields.Add("fg1", fg1);
  fields.Add("fg2", fg2);
  fields.Add("fg3", fg3);
  fields.Add("fg4", fg4);
  fields.Add("wings", wings);
  fields.Add("shieldsValue", shieldsValue);
  fields.Add("colors", colors);
}

UIPlayerShieldsController::UIPlayerShieldsController(UIPlayerShieldsHierarchy& hierarchy)
    : hierarchy_(hierarchy) {}

void UIPlayerShieldsController::SetValueWithState(int32_t value) {
  hierarchy_->SetActive(true);
  SetOnlyValue(value);
  // Shifted by one so that a tier ends on a multiple of five: 5 is still tier 0 and 6 starts tier
  // 1. For 13, a is 12, giving tier 2 and step 2: base1, fg1, wings and the third colour. Zero
  // looks like 1.
  const int32_t a = value >= 1 ? value - 1 : 0;
  const int32_t tier = a / 5;
  const int32_t step = a % 5;
  Enable(hierarchy_->base1, tier < 4);
  Enable(hierarchy_->base2, tier > 3);
  Enable(hierarchy_->fg1, tier == 1 || tier == 2);
  Enable(hierarchy_->fg2, tier == 3);
  Enable(hierarchy_->fg3, tier == 4);
  Enable(hierarchy_->fg4, a > 24);
  Enable(hierarchy_->wings, tier == 2 || tier == 3);
  const std::vector<engine::Color>& colors = hierarchy_->colors;
  // Also guards the index below, where size minus one would wrap around on an empty list.
  if (colors.empty()) return;
  const engine::Color color = colors[std::min<size_t>(step, colors.size() - 1)];
  Tint(hierarchy_->base1, color);
  Tint(hierarchy_->base2, color);
  Tint(hierarchy_->wings, color);
}

void UIPlayerShieldsController::SetOnlyValue(int32_t value) {
  if (hierarchy_->shieldsValue) hierarchy_->shieldsValue->SetText(std::to_string(value));
}

}  // namespace zavudu
