/*
 * Lists the panel's references by field name; `Background` alone is added without being required,
 * and the curves are not listed.
 */
#include "ui/framework/system/ui_broadcast_hierarchy.h"

namespace zavudu {

void UIBroadcastHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("MessageTemplate", MessageTemplate);
  fields.Require("EventText", EventText);
  fields.Add("Background", Background);
  fields.Require("EventRect", EventRect);
  fields.Require("EventGroup", EventGroup);
}

}  // namespace zavudu
