/*
 * Ties each inventory view's members to the field names under which the engine fills them.
 * `Require` marks what a view cannot do without, `Add` what it may lack, so code that uses an
 * added field has to allow for its absence. A member renamed in the header keeps its binding as
 * long as the string here stays the same.
 */
#include "meta/inventory/ui_inventory_views.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/layout/grid_layout.h"

namespace zavudu {

void UIInventoryTabHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("activeState", activeState);
  fields.Require("inactiveState", inactiveState);
  fields.Require("button", button);
  // Optional: `UIInventoryTabController::UpdateNotif` returns early for a tab without a badge.
  fields.Add("notif", notif);
}

void UIInventoryScrollHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("grid", grid);
  fields.Require("placeholder", placeholder);
  fields.Require("scroll", scroll);
}

void UIInventoryScrollItemHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("button", button);
  fields.Require("selection", selection);
  fields.Require("rarity", rarity);
  fields.Require("price", price);
  fields.Require("lockIcon", lockIcon);
  fields.Require("lockLabel", lockLabel);
  fields.Require("equipped", equipped);
  fields.Require("image", image);
  fields.Require("notif", notif);
}

void UIInventoryItemPreviewHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("rarity", rarity);
  fields.Require("title", title);
  fields.Require("price", price);
  // The only optional field of the preview.
  fields.Add("grayScaleMaterial", grayScaleMaterial);
  fields.Require("statsContainer", statsContainer);
  fields.Require("button", button);
  fields.Require("adsButton", adsButton);
}

void UIInventoryHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("preview", preview);
  fields.Require("tabs", tabs);
  fields.Require("scroll", scroll);
}

}  // namespace zavudu
