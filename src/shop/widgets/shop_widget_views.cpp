/*
 * Lists the fields of the shop widget's view parts under their names for the engine, and adds
 * behaviour to two of them: a label that finds its own text, and a graphic that switches between
 * an active and an inactive look.
 */
#include "shop/widgets/shop_widget_views.h"

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/raw_image.h"

namespace zavudu {

void ShopWidgetHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("index", index);
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("notification", notification);
  fields.Add("image", image);
}

void ShopConstructorLabel::Fields(engine::FieldList& fields) {
  fields.Add("type", type);
  fields.Add("label", label);
  fields.Add("index", index);
}

void ShopConstructorLabel::OnFieldsChanged() {
  // A text set through the fields wins. Otherwise the first one found in this object or below it
  // is taken, and `label` stays null when there is none.
  if (!label) label = Object().GetComponentInChildren<engine::Text>(engine::Inactive::Include);
}

void ShopConstructorTimerHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("index", index);
  fields.Add("timer", timer);
  fields.Add("activeObjects", activeObjects);
  fields.Add("inactiveObjects", inactiveObjects);
  fields.Add("interactables", interactables);
  fields.Add("colorableGraphics", colorableGraphics);
}

void ColorableGraphics::Fields(engine::FieldList& fields) {
  fields.Add("graphic", graphic);
  fields.Add("activeColor", activeColor);
  fields.Add("inactiveColor", inactiveColor);
  fields.Add("useDefaultAsActive", useDefaultAsActive);
  fields.Add("inactiveMaterial", inactiveMaterial);
}

void ColorableGraphics::SetActive(bool value) {
  if (!graphic) return;
  // `shownActive` starts as false, so it cannot tell a first call from a repeated one: a first
  // `SetActive(false)` gets past this line only because `isActiveCached` is still false.
  if (isActiveCached && value == shownActive) return;
  if (!isActiveCached) {
    // Read before the first `SetColor` and `SetMaterial` below; any later, the inactive look could
    // be stored as the active one.
    if (useDefaultAsActive) activeColor = graphic->GetColor();
    activeMaterial = graphic->GetMaterial();
    isActiveCached = true;
  }
  shownActive = value;
  graphic->SetColor(value ? activeColor : inactiveColor);
  // Without an `inactiveMaterial` the graphic's material is left alone and only the colour
  // changes.
  if (inactiveMaterial) graphic->SetMaterial(value ? activeMaterial : inactiveMaterial);
}

void UniversalPurchaseButtonHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("commonButton", commonButton);
  fields.Add("price", price);
  fields.Add("priceLabel", priceLabel);
  fields.Add("purchaseButton", purchaseButton);
  fields.Add("adsButton", adsButton);
  fields.Add("index", index);
}

void ShopConstructorBonus::Fields(engine::FieldList& fields) {
  fields.Add("index", index);
  fields.Add("items", items);
}

void UIBonusSlotPictureHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("picture", picture);
  fields.Add("icon", icon);
}

}  // namespace zavudu
