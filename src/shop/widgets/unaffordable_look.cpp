/*
 * Switches a button's face and price icon between their own materials and a shared grey one. The
 * own materials are read once, in the constructor, so it has to be built while the button wears
 * its normal look.
 */
#include "shop/widgets/unaffordable_look.h"

#include "engine/assets/asset_source.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/input/control.h"
#include "ui/framework/views.h"

namespace zavudu {

UnaffordableLook::UnaffordableLook(engine::Button& button, LabelIconHierarchy* price)
    : button_(&button) {
  engine::Graphic* icon = price && price->Icon ? price->Icon.Get() : nullptr;
  for (engine::Graphic* graphic : {button.TargetGraphic(), icon}) {
    if (graphic) parts_.push_back({graphic, graphic->GetMaterial()});
  }
}

void UnaffordableLook::Show(bool shortOfMoney) {
  // A locked button is skipped and nothing is remembered, so `Show` has to be called again after
  // the lock ends.
  if (!button_ || engine::LockedByGroup(button_->Object())) return;
  const engine::Asset<engine::Material> grey =
      shortOfMoney ? engine::Resources().Find<engine::Material>("UIGrayscale") : nullptr;
  for (const Part& part : parts_) {
    if (part.graphic) part.graphic->SetMaterial(shortOfMoney ? grey : part.own);
  }
}

}  // namespace zavudu
