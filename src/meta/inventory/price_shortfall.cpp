/*
 * Switches a price label between its own colour, read once at construction, and a fixed red.
 */
#include "meta/inventory/price_shortfall.h"

#include "engine/ui/graphics/text.h"
#include "ui/framework/views.h"

namespace zavudu {
namespace {

/// The theme's red, "#FF5A5A".
constexpr engine::Color kShort{1.0f, 90 / 255.0f, 90 / 255.0f, 1.0f};

}  // namespace

// Make the mark before anything recolours the label, or that colour becomes own_.
PriceShortfallMark::PriceShortfallMark(LabelIconHierarchy& price) : label_(price.Label) {
  if (label_) own_ = label_->GetColor();
}

void PriceShortfallMark::Show(bool shortOfMoney) {
  if (!label_) return;
  const engine::Color shown = label_->GetColor();
  if (shown != own_ && shown != kShort) return;
  label_->SetColor(shortOfMoney ? kShort : own_);
}

}  // namespace zavudu
