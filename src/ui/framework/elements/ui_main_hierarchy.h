#pragma once

#include "core/context/context_instance.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Canvas;
}

namespace zavudu {

/// Where one screen stands in the main UI. Its view's class belongs to a higher floor, so whoever
/// builds the screen names it: `main.AimView.As<UIAimHierarchy>()`.
struct ViewSlot {
  /// Empty when the main UI lacks the screen.
  template <class View>
  Ref<View> As() const {
    return object ? object->GetComponent<View>() : nullptr;
  }

  Ref<engine::SceneObject> object;
};

/// At the root of the main UI: the screens from which each level builds its elements.
struct UIMainHierarchy final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  ViewSlot HeaderResources;
  ViewSlot LevelFailed;
  ViewSlot LevelInProgress;
  ViewSlot AimView;
  ViewSlot DamageIndicator;
  ViewSlot Bullets;
  ViewSlot Shooting;
  ViewSlot AimButton;
  ViewSlot PlayerHealth;
  ViewSlot Reloading;
  ViewSlot EnemyList;
  ViewSlot Crosshair;
  ViewSlot LevelMenu;
  ViewSlot FullMenu;
  ViewSlot LevelObjective;
  ViewSlot ContractObjective;
  ViewSlot Contracts;
  ViewSlot FlyingIcons;
  ViewSlot ActiveEdges;
  ViewSlot MessageWindow;
  ViewSlot BackButton;
  ViewSlot BackButtonAb2;
  ViewSlot Inventory;
  ViewSlot ItemPurchase;
  ViewSlot GameOptions;
  ViewSlot LevelStartWidgets;
  ViewSlot ContractsInvite;
  ViewSlot RestartLevelWindow;
  ViewSlot ItemBuyForAdsWindow;
  ViewSlot EnemyCompas;
  ViewSlot ChooseWeapon;
  ViewSlot OfferButtons;
  ViewSlot OffersWindow;
  ViewSlot LevelsProgress;
  ViewSlot LevelsProgressRewards;
  ViewSlot Shop;
  ViewSlot BlackScreen;
  ViewSlot PurchaseComplete;
};

/// Finds the main UI, which outlives the levels. A service of "Permanent".
class CanvasHolder final : public SharedObject {
 public:
  Ref<engine::Canvas> canvas;
  Ref<UIMainHierarchy> mainHierarchy;

 protected:
  void OnInit() override;
};

}  // namespace zavudu
