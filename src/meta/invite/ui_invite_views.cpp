/*
 * Lists the invitation view's fields under the names they are bound by; both buttons are required,
 * while the texts, images and sprites are merely added.
 */
#include "meta/invite/ui_invite_views.h"

namespace zavudu {

void UIContractsInviteHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("description", description);
  fields.Require("button", button);
  fields.Require("closeButton", closeButton);
  fields.Add("backgroundButton", backgroundButton);
  fields.Add("background", background);
  fields.Add("art", art);
  fields.Add("contractsSprite", contractsSprite);
  fields.Add("buildingSprite", buildingSprite);
}

}  // namespace zavudu
