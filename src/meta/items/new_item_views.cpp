/*
 * Binds the fields of the new-item card, its window and the unlock progress view by name.
 */
#include "meta/items/new_item_views.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/raw_image.h"

namespace zavudu {

void UINewItemWidgetHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("title", title);
  fields.Require("description", description);
  fields.Require("image", image);
  fields.Require("shopButton", shopButton);
  fields.Require("shopButtonCanvasGroup", shopButtonCanvasGroup);
}

void UIItemProgressHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("standalone", standalone);
  fields.Require("title", title);
  fields.Require("progress", progress);
  // The progress controller tests this label and the icon before using them, but dereferences the
  // title and the slider directly, which is why those two are required.
  fields.Add("progressLabel", progressLabel);
  fields.Add("icon", icon);
}

void UINewItemWindowHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("container", container);
  fields.Add("closeButton", closeButton);
  fields.Add("backgroundButton", backgroundButton);
}

}  // namespace zavudu
