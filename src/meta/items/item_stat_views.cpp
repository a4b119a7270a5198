/*
 * Lists the fields of the stat, stat list and rarity views under the names they are bound by. A
 * stat row requires its `stat` and a list its `stats`; the rarity widget requires nothing, so its
 * fields are all merely added.
 */
#include "meta/items/item_stat_views.h"

#include "engine/ui/graphics/raw_image.h"

namespace zavudu {

void UIItemStatHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("stat", stat);
  fields.Add("displayAsAdditional", displayAsAdditional);
  fields.Add("title", title);
  fields.Add("valueLabel", valueLabel);
  fields.Add("progressbar", progressbar);
  fields.Add("sectionsProgress", sectionsProgress);
}

void UIItemStatsHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("image", image);
  fields.Require("stats", stats);
}

void UIRarityWidgetHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("label", label);
  fields.Add("colorGraphics", colorGraphics);
  fields.Add("spriteImage", spriteImage);
  fields.Add("sprites", sprites);
  fields.Add("overrideColors", overrideColors);
}

}  // namespace zavudu
