/*
 * Binds the fields of the item windows' views by name. The controllers test the parts bound with
 * `Add` before using them.
 */
#include "meta/items/item_window_views.h"

namespace zavudu {

void UIItemWindowHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("title", title);
  fields.Require("rarity", rarity);
  fields.Require("container", container);
  fields.Add("closeButton", closeButton);
  fields.Add("backgroundButton", backgroundButton);
}

void UIItemPurchaseWindowHierarchy::Fields(engine::FieldList& fields) {
  // This override replaces the base one, so without this call the title, rarity, container and
  // close buttons would stay unbound.
  UIItemWindowHierarchy::Fields(fields);
  fields.Require("window", window);
  fields.Require("button", button);
  fields.Add("background", background);
  fields.Add("price", price);
}

void UIItemBuyForAdsWindowHierarchy::Fields(engine::FieldList& fields) {
  UIItemWindowHierarchy::Fields(fields);
  fields.Require("adsButton", adsButton);
  fields.Add("card", card);
}

}  // namespace zavudu
