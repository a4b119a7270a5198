/*
 * Connects the conditions in the offer table with the offer records in the model. Init passes each
 * offer's two conditional objects, with a handler for each, to the Activated event. The handlers
 * check the offer's current record and then add a command, leaving the change of the model to it.
 * Purchases of one-time items take a separate path through HandlePurchase.
 */
#include "shop/offers/offers_conditions_object_provider.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/offer_commands.h"
#include "model/shop/shop_commands.h"
#include "model/store/shared_model_manager.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {
namespace {

/// The offer row that an object stands for, or null.
RowRef<OffersEntry> OfferOf(const std::any& obj) {
  // The pointer form of any_cast gives null for another type instead of throwing. The type must
  // match exactly, so Register has to store a RowRef<OffersEntry>.
  const auto* row = std::any_cast<RowRef<OffersEntry>>(&obj);
  return row ? *row : nullptr;
}

}  // namespace

void OffersConditionsObjectProvider::Init(Context& context) {
  context_ = &context;
  // Both managers are fetched before the loop, because the handlers need them and could be called
  // as soon as an object is registered.
  commandsManager_ = context.GetSharedObject<ISharedCommandsManager>();
  modelManager_ = context.GetSharedObject<ISharedModelManager>();
  for (const RowRef<OffersEntry>& offer : context.content->GetMap<OffersEntry>()) {
    Register(offer->AcivationConditionalObject, *offer, {this, &Self::ActivateHandler});
    Register(offer->DeacivationConditionalObject, *offer, {this, &Self::DeactivateHandler});
  }
  AddDisposable(
      commandsManager_->AddCommandHandler<PurchaseShopItemCommand>(this, &Self::HandlePurchase));
}

void OffersConditionsObjectProvider::Register(const ContentLink<ConditionalObjectsEntry>& object,
                                              const OffersEntry& offer,
                                              ConditionalObjectFulfilledHandler handler) {
  const RowRef<ConditionalObjectsEntry> row = object;
  // An offer whose deactivation object is missing or has no conditions gets no deactivation
  // handler, so it does not end through conditions.
  if (!row || row->sortedConditions().empty()) return;
  Activated.SafeInvoke(row->Id, std::any(RowRef<OffersEntry>(&offer)), handler);
}

void OffersConditionsObjectProvider::ActivateHandler(const std::any& obj, bool fulfilled) {
  const RowRef<OffersEntry> offer = OfferOf(obj);
  // Only fulfilment counts: an activation condition that stops holding does not end the offer,
  // which takes the deactivation object or a purchase.
  if (!offer || !fulfilled) return;
  const RowRef<ShopItemsEntry> item = offer->ShopItem;
  if (!item || !item->CheckPlatform() || !ValidateConsumable(*item)) return;
  const auto entry = modelManager_->GetNode<OfferSharedModel>(offer->Id);
  // An offer with no record yet, or with a record in another status, goes on to activation.
  if (entry && entry->Status() == OfferStatus::Active) return;
  commandsManager_->Add(ActivateOfferCommand{.id = offer->Id, .shopItemId = item->Id});
}

void OffersConditionsObjectProvider::DeactivateHandler(const std::any& obj, bool fulfilled) {
  const RowRef<OffersEntry> offer = OfferOf(obj);
  if (!offer || !fulfilled) return;
  const auto entry = modelManager_->GetNode<OfferSharedModel>(offer->Id);
  if (!entry || entry->Status() != OfferStatus::Active) return;
  commandsManager_->Add(DeactivateOfferCommand{.offerId = offer->Id});
}

bool OffersConditionsObjectProvider::ValidateConsumable(const ShopItemsEntry& item) const {
  if (item.Consumable) return true;
  const auto record = modelManager_->GetNode<ShopItemSharedModel>(item.Id);
  // For a one-time item, a missing record or a count of 0 passes, and a count of 1 keeps the offer
  // from being activated again.
  return !record || record->PurchaseCount() == 0;
}

void OffersConditionsObjectProvider::HandlePurchase(const PurchaseShopItemCommand& command) {
  if (!command.Accepted()) return;
  // The match is by shop item, so two offers that sell the same one-time item both get the
  // command.
  for (const auto& entry : modelManager_->GetNodes<OfferSharedModel>().Values()) {
    const RowRef<OffersEntry> offer = entry->OffersEntry();
    if (!offer) continue;
    const RowRef<ShopItemsEntry> item = offer->ShopItem;
    if (item && !item->Consumable && item->Id == command.shopItemId)
      commandsManager_->Add(DeactivateOfferCommand{.offerId = offer->Id});
  }
}

}  // namespace zavudu
