#pragma once

#include "meta/items/item_stat_views.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "ui/framework/views.h"

namespace zavudu {

/// A window about one item: its title, rarity and stats panel, which is made under `container`.
struct UIItemWindowHierarchy : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<UIRarityWidgetHierarchy> rarity;
  Ref<engine::SceneObject> container;
  Ref<engine::Button> closeButton;
  Ref<engine::Button> backgroundButton;
};

/// The new item's window, which sends the player to the inventory: `window` holds what shows, and
/// `price`, when there is one, what the item costs there.
struct UIItemPurchaseWindowHierarchy final : UIItemWindowHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::SceneObject> window;
  Ref<UILabeledButton> button;
  Ref<engine::UiImage> background;
  Ref<LabelIconHierarchy> price;
};

/// The item offered for a rewarded ad. `card`, when there is one, is what waits for the item's
/// shot: the card over the window's dimmer.
struct UIItemBuyForAdsWindowHierarchy final : UIItemWindowHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<TicketsRewardedButtonHierarchy> adsButton;
  Ref<engine::SceneObject> card;
};

}  // namespace zavudu
