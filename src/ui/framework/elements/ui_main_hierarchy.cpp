/*
 * Binds the scene objects of the main UI's screens to named slots, and finds that UI and its
 * canvas for others to share. The slots receive plain scene objects; the view on one is looked up
 * later, when a caller names its class through `ViewSlot::As`.
 */
#include "ui/framework/elements/ui_main_hierarchy.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"

namespace zavudu {

// The names are strings apart from the members, so renaming a member leaves its field name as it
// was, and a new slot needs a line here as well as its declaration to be bound.
void UIMainHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("HeaderResources", HeaderResources.object);
  fields.Add("LevelFailed", LevelFailed.object);
  fields.Add("LevelInProgress", LevelInProgress.object);
  fields.Add("AimView", AimView.object);
  fields.Add("DamageIndicator", DamageIndicator.object);
  fields.Add("Bullets", Bullets.object);
  fields.Add("Shooting", Shooting.object);
  fields.Add("AimButton", AimButton.object);
  fields.Add("PlayerHealth", PlayerHealth.object);
  fields.Add("Reloading", Reloading.object);
  fields.Add("EnemyList", EnemyList.object);
  fields.Add("Crosshair", Crosshair.object);
  fields.Add("LevelMenu", LevelMenu.object);
  fields.Add("FullMenu", FullMenu.object);
  fields.Add("LevelObjective", LevelObjective.object);
  fields.Add("ContractObjective", ContractObjective.object);
  fields.Add("Contracts", Contracts.object);
  fields.Add("FlyingIcons", FlyingIcons.object);
  fields.Add("ActiveEdges", ActiveEdges.object);
  fields.Add("MessageWindow", MessageWindow.object);
  fields.Add("BackButton", BackButton.object);
  fields.Add("BackButtonAb2", BackButtonAb2.object);
  fields.Add("Inventory", Inventory.object);
  fields.Add("ItemPurchase", ItemPurchase.object);
  fields.Add("GameOptions", GameOptions.object);
  fields.Add("LevelStartWidgets", LevelStartWidgets.object);
  fields.Add("ContractsInvite", ContractsInvite.object);
  fields.Add("RestartLevelWindow", RestartLevelWindow.object);
  fields.Add("ItemBuyForAdsWindow", ItemBuyForAdsWindow.object);
  fields.Add("EnemyCompas", EnemyCompas.object);
  fields.Add("ChooseWeapon", ChooseWeapon.object);
  fields.Add("OfferButtons", OfferButtons.object);
  fields.Add("OffersWindow", OffersWindow.object);
  fields.Add("LevelsProgress", LevelsProgress.object);
  fields.Add("LevelsProgressRewards", LevelsProgressRewards.object);
  fields.Add("Shop", Shop.object);
  fields.Add("BlackScreen", BlackScreen.object);
  fields.Add("PurchaseComplete", PurchaseComplete.object);
}

void CanvasHolder::OnInit() {
  // The search runs on init and is not repeated here. The canvas is derived from the hierarchy
  // found, so when there is no main UI this leaves both references as they were, and users have to
  // test them.
  mainHierarchy = engine::FindComponent<UIMainHierarchy>();
  if (mainHierarchy) canvas = engine::Canvas::Of(mainHierarchy->Object());
}

}  // namespace zavudu
