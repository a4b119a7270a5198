#include "shop/widgets/shop_widget_views.h"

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
  if (!label) label = Object().GetComponentInChildren<engine::Text>(engine::Inactive::Include);
}

void ShopConstructorTimerHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("index", index);
  fields.Add("timer", timer);
  fields.Add("activeObjects", activeObjects);
  fields.Add("inactiveObjects", inactiveObjects);
  fields.Add("interactables", interactables);
}

void UniversalPurchaseButtonHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("commonButton", commonButton);
  fields.Add("priceLabel", priceLabel);
  fields.Add("purchaseButton", purchaseButton);
  fields.Add("adsButton", adsButton);
  fields.Add("index", index);
}

void ShopConstructorBonus::Fields(engine::FieldList& fields) {
  fields.Add("index", index);
  fields.Add("items", items);
}

}  // namespace zavudu
