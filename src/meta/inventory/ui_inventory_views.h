/*
 * Gives the inventory's controllers typed access to the objects of its screen; the structs hold
 * references and no logic beyond naming their fields. `UIInventoryHierarchy` is the root and leads
 * to the preview, the tab row and the scrolling grid. The tab row leads on to its tabs, and each
 * tab to its two looks.
 */
#pragma once

#include <vector>

#include "engine/render/material.h"
#include "meta/items/item_stat_views.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/framework/views.h"

namespace engine {
// Declarations are enough for the `Ref` members below; the source file that binds the fields
// includes the full types.
class GridLayout;
class RawImage;
class ScrollView;
}  // namespace engine

namespace zavudu {

/// One look of an inventory tab: the object shown and its title.
struct UIInventoryTabState final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override { fields.Require("Title", Title); }

  Ref<engine::Text> Title;
};

// The two looks are separate objects, and `SetSelected` shows one while hiding the other.
struct UIInventoryTabHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UIInventoryTabState> activeState;
  Ref<UIInventoryTabState> inactiveState;
  Ref<engine::Button> button;
  // May be null, unlike the other three.
  Ref<engine::SceneObject> notif;
};

struct UIInventoryTabsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override { fields.Require("tabs", tabs); }

  // The order counts: view 0 takes the row with the lowest `Sort`, view 1 the next.
  std::vector<Ref<UIInventoryTabHierarchy>> tabs;
};

struct UIInventoryScrollHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::GridLayout> grid;
  Ref<engine::Text> placeholder;
  Ref<engine::ScrollView> scroll;
};

// The view of one grid cell. `UIInventoryScrollHierarchy` has no list of these, only the grid that
// lays them out.
struct UIInventoryScrollItemHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Button> button;
  Ref<engine::SceneObject> selection;
  Ref<UIRarityWidgetHierarchy> rarity;
  Ref<LabelIconHierarchy> price;
  Ref<engine::SceneObject> lockIcon;
  Ref<engine::Text> lockLabel;
  Ref<engine::SceneObject> equipped;
  Ref<engine::RawImage> image;
  Ref<engine::SceneObject> notif;
};

struct UIInventoryItemPreviewHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UIRarityWidgetHierarchy> rarity;
  Ref<engine::Text> title;
  Ref<LabelIconHierarchy> price;
  // An asset rather than an object of the scene, and optional.
  engine::Asset<engine::Material> grayScaleMaterial;
  Ref<engine::SceneObject> statsContainer;
  Ref<UILabeledButton> button;
  Ref<TicketsRewardedButtonHierarchy> adsButton;
};

struct UIInventoryHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UIInventoryItemPreviewHierarchy> preview;
  Ref<UIInventoryTabsHierarchy> tabs;
  Ref<UIInventoryScrollHierarchy> scroll;
};

}  // namespace zavudu
