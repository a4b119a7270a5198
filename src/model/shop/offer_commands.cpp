/*
 * Carries out the commands that activate an offer, deactivate it, mark it bought or renew its
 * activation time. The ones that need an existing offer look it up in `Validate`, refuse when
 * there is none and keep it in `offer_`, so `Execute` relies on a successful `Validate` before it.
 * Activation creates a missing offer instead.
 */
#include "model/shop/offer_commands.h"

#include "foundation/text/format.h"
#include "model/shop/shop_shared_helper.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {
namespace {

std::string NoModel(int32_t id) { return Format("Offer model {0} not found", id); }

}  // namespace

void ActivateOfferCommandController::Execute() {
  // A new entry is filled before it is added, so that those who hear of it see it active.
  auto offer = Manager().GetNode<OfferSharedModel>(command.id);
  if (!offer) offer = std::make_shared<OfferSharedModel>(std::to_string(command.id));
  // An offer that is activated again keeps what is not set here, such as its `Bought` flag.
  offer->SetOfferId(command.id);
  offer->SetStatus(OfferStatus::Active);
  offer->SetActivationTimestamp(TimeManager().CurrentTimestamp());
  Manager().GetNodes<OfferSharedModel>().Set(offer->Id(), offer);
  ShopSharedHelper::AddShopItem(Manager(), TimeManager(), command.shopItemId, false);
}

bool DeactivateOfferCommandController::Validate(ExceptionArgs& exception) {
  offer_ = Manager().GetNode<OfferSharedModel>(command.offerId);
  return offer_ || Refuse(exception, Format("Offer {0} is not active", command.offerId));
}

// The offer stays in the model with a new status, so later commands can still find it.
void DeactivateOfferCommandController::Execute() { offer_->SetStatus(OfferStatus::Inactive); }

bool SetOfferBoughtCommandController::Validate(ExceptionArgs& exception) {
  offer_ = Manager().GetNode<OfferSharedModel>(command.offerId);
  if (!offer_) return Refuse(exception, NoModel(command.offerId));
  // The content row is checked here because `Execute` follows the link to its shop item without
  // testing it.
  return offer_->OffersEntry() ||
         Refuse(exception, Format("No offer found with id {0}", command.offerId),
                ExcMap::CONTENT_MISSING_DATA);
}

void SetOfferBoughtCommandController::Execute() {
  offer_->SetBought(true);
  const auto record = Manager().GetNode<ShopItemSharedModel>(offer_->OffersEntry()->ShopItem.Id());
  // Without a shop record the offer still counts as bought; only the purchase count and time go
  // unrecorded.
  if (!record) return;
  record->SetPurchaseCount(record->PurchaseCount() + 1);
  record->SetLastPurchaseTimestamp(TimeManager().CurrentTimestamp());
}

bool SetOfferActivasionTimestampAndCreateShopItemCommandController::Validate(
    ExceptionArgs& exception) {
  offer_ = Manager().GetNode<OfferSharedModel>(command.id);
  return offer_ || Refuse(exception, NoModel(command.id));
}

void SetOfferActivasionTimestampAndCreateShopItemCommandController::Execute() {
  // Unlike activation, this does not set the status.
  offer_->SetActivationTimestamp(TimeManager().CurrentTimestamp());
  ShopSharedHelper::AddShopItem(Manager(), TimeManager(), command.shopItemId, false);
}

}  // namespace zavudu
