#pragma once

#include "shop/conditions/conditional_object_provider.h"

namespace zavudu {

class ISharedCommandsManager;
class ISharedModelManager;
struct OffersEntry;
struct PurchaseShopItemCommand;

/// Activates an offer when its activation object holds and deactivates it when its deactivation
/// object does; an offer of a one-time shop item also ends with the item's purchase.
class OffersConditionsObjectProvider final : public ConditionalObjectProvider {
 public:
  void Init(Context& context) override;

 private:
  using Self = OffersConditionsObjectProvider;

  void Register(const ContentLink<ConditionalObjectsEntry>& object, const OffersEntry& offer,
                ConditionalObjectFulfilledHandler handler);
  void ActivateHandler(const std::any& obj, bool fulfilled);
  void DeactivateHandler(const std::any& obj, bool fulfilled);
  void HandlePurchase(const PurchaseShopItemCommand& command);
  /// A consumable item, or one that the player has not bought.
  bool ValidateConsumable(const ShopItemsEntry& item) const;

  Context* context_ = nullptr;
  Ref<ISharedCommandsManager> commandsManager_;
  Ref<ISharedModelManager> modelManager_;
};

}  // namespace zavudu
