/*
 * Looks for four windows in a fixed order, once for a close button and once for a name. The button
 * is given out only when a touch reaches it, while the name needs just the window's presence, so a
 * kind can be told while no button is returned.
 */
#include "player/level_end_windows.h"

#include "engine/scene/scenes.h"
#include "engine/ui/input/hit_test.h"
#include "meta/invite/ui_invite_views.h"
#include "meta/items/item_window_views.h"
#include "meta/items/new_item_views.h"

namespace zavudu::drive {

namespace {

// The first window found decides, even when its button is null; later ones are not tried then.
Ref<engine::Button> Shown() {
  if (const auto card = engine::FindComponent<UINewItemWindowHierarchy>()) return card->closeButton;
  if (const auto item = engine::FindComponent<UIItemPurchaseWindowHierarchy>())
    return item->closeButton;
  if (const auto item = engine::FindComponent<UIItemBuyForAdsWindowHierarchy>())
    return item->closeButton;
  if (const auto invite = engine::FindComponent<UIContractsInviteHierarchy>())
    return invite->closeButton ? invite->closeButton->Button : nullptr;
  return nullptr;
}

}  // namespace

std::string_view LevelEndWindowKind() {
  // Keeps the order of Shown, so that with two windows present the name and the button belong to
  // the same one.
  if (engine::FindComponent<UINewItemWindowHierarchy>()) return "new item";
  if (engine::FindComponent<UIItemPurchaseWindowHierarchy>()) return "for sale";
  if (engine::FindComponent<UIItemBuyForAdsWindowHierarchy>()) return "for an ad";
  if (engine::FindComponent<UIContractsInviteHierarchy>()) return "invite";
  return {};
}

Ref<engine::Button> LevelEndWindowClose() {
  const Ref<engine::Button> close = Shown();
  return close && engine::TouchPointOf(*close, true) ? close : nullptr;
}

}  // namespace zavudu::drive
