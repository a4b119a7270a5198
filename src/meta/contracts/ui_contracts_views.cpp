/*
 * Ties the references of the card view and the list view to keys of the same name. Labels and
 * icons registered with Add are tested for null by the card before use, while many of those under
 * Require are used directly. Turning a Require into an Add therefore calls for a test at each
 * place that uses the part.
 */
#include "meta/contracts/ui_contracts_views.h"

#include "engine/templates/template.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/raw_image.h"

namespace zavudu {

void UIContractsItemHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("animatedAnchor", animatedAnchor);
  fields.Require("content", content);
  fields.Require("lockContent", lockContent);
  fields.Require("completeContent", completeContent);
  fields.Add("levelRequirementTitle", levelRequirementTitle);
  fields.Require("levelRequirement", levelRequirement);
  fields.Require("takeButton", takeButton);
  fields.Require("continueButton", continueButton);
  fields.Require("findButton", findButton);
  fields.Add("rewardLabel", rewardLabel);
  fields.Require("reward1Value", reward1Value);
  fields.Require("reward2Value", reward2Value);
  fields.Add("reward1Icon", reward1Icon);
  fields.Add("reward2Icon", reward2Icon);
  fields.Add("newContractLabel", newContractLabel);
  fields.Require("newContractTimer", newContractTimer);
  fields.Add("requiredLabel", requiredLabel);
  fields.Require("itemMarkerTrue", itemMarkerTrue);
  fields.Require("itemMarkerFalse", itemMarkerFalse);
  fields.Require("weaponArt", weaponArt);
  fields.Require("skinArt", skinArt);
  fields.Require("maskArt", maskArt);
  fields.Add("contractTitle", contractTitle);
  fields.Require("stagesProgress", stagesProgress);
  fields.Add("mobIcon", mobIcon);
  // The card's constructor dereferences this to build its rarity widget, before any contract is
  // set.
  fields.Require("rarityWidget", rarityWidget);
  fields.Add("grayScaleMaterial", grayScaleMaterial);
  // With an empty list SetGrey has nothing to change, and the card looks the same in all three
  // states.
  fields.Add("grayscaleElements", grayscaleElements);
  // Needed even on cards that never offer a refresh, because the card's constructor builds the ad
  // button from it.
  fields.Require("updateForAdsButton", updateForAdsButton);
}

void UIContractsHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("itemTemplate", itemTemplate);
  fields.Require("itemsContainer", itemsContainer);
  fields.Require("scrollRect", scrollRect);
  fields.Add("backButton", backButton);
}

}  // namespace zavudu
