/*
 * Lists the fields of the tab bar's view by name. The lock refresh uses both icons without a null
 * check, so they are required, while label, badge and highlight are tested before use.
 */
#include "meta/menu/ui_main_menu_hierarchy.h"

namespace zavudu {

void UIMainMenuButtonHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("tab", tab);
  fields.Require("button", button);
  fields.Require("icon", icon);
  fields.Add("label", label);
  fields.Add("notification", notification);
  fields.Require("lockIcon", lockIcon);
  fields.Add("lockedColor", lockedColor);
  fields.Add("selectedLabelColor", selectedLabelColor);
  fields.Add("highlight", highlight);
}

void UIMainMenuHierarchy::Fields(engine::FieldList& fields) { fields.Require("buttons", buttons); }

}  // namespace zavudu
