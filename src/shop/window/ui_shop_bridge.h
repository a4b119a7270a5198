#pragma once

#include "core/context/context_instance.h"
#include "gameplay/states/level_context.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

/// Opens the shop at a shop item: on the shop tab when the item is shown there, else through the
/// offers window on its own. Answers `OpenShopGlobalEvent` for as long as it lives; made in
/// every level context.
class UIShopBridge final : public SharedObjectWithDisposeFlagCheck, public ILevelContextObject {
 public:
  void OpenShop(const ContentLink<ShopItemsEntry>& item);

 protected:
  void Initialize() override;

 private:
  void HandleOpenShop();
};

}  // namespace zavudu
