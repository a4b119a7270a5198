/*
 * Wraps an offer record with the store data needed to show it. The constructor filters the in-app
 * rows and reads the price once, while ValidateInapp asks the store again at each call. The
 * presentation time lives in LocalData by offer id, so it outlasts the model object.
 */
#include "shop/offers/zavudu_offer_model.h"

#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "core/time/time_manager.h"
#include "foundation/text/format.h"
#include "model/conditions/conditions_shared_logic_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/store/store_inapps_validate_utils.h"
#include "shop/store/store_service.h"

namespace zavudu {
namespace {

// Offer 12 gives "offer_presented_12".
std::string PresentedKey(int32_t offerId) { return Format("offer_presented_{0}", offerId); }

}  // namespace

ZavuduOfferModel::ZavuduOfferModel(Context& context, std::shared_ptr<OfferSharedModel> offer)
    : context_(&context), offer_(std::move(offer)) {
  const RowRef<OffersEntry> row = Entry();
  const RowRef<ShopItemsEntry> item = row ? RowRef<ShopItemsEntry>(row->ShopItem) : nullptr;
  if (!item) return;
  const auto& manager = *context.GetSharedObject<ISharedModelManager>();
  const auto& clock = *context.GetSharedObject<ITimeManager>();
  for (const RowRef<ShopItemInappsEntry>& inapp : item->Inapps.Items()) {
    const RowRef<ConditionalObjectsEntry> condition = inapp->Condition;
    // A row without a condition link is kept. A row whose link has an id but finds no condition
    // row is dropped, as is one whose condition fails.
    if (!inapp->Condition.Id() ||
        (condition && ConditionsSharedLogicUtils::CheckObject(
                          SharedConditionArgs::Object(manager, clock, condition))))
      inapps_.push_back(inapp);
  }
  const Ref<IStoreService> store = context.TryGetSharedObject<IStoreService>();
  if (inapps_.empty() || !store || !inapps_.front()->Inapp) return;
  // The price is not read again later, so a product the store learns of afterwards shows its price
  // only in a newly made model.
  if (const auto product = store->TryGetProduct(*inapps_.front()->Inapp))
    localizedPrice_ = StoreInappsValidateUtils::GetProductLocalizedPrice(*product);
}

int32_t ZavuduOfferModel::LastPresentedTimestamp() const {
  return LocalData::GetValueSafe<int32_t>(PresentedKey(Id()), 0);
}

void ZavuduOfferModel::SetLastPresentedTimestamp(int32_t timestamp) {
  LocalData::SetValue<int32_t>(PresentedKey(Id()), timestamp);
}

bool ZavuduOfferModel::ValidateInapp() const {
  const Ref<IStoreService> store = context_->TryGetSharedObject<IStoreService>();
  if (!store || !store->IsReady()) return false;
  // With no kept rows the loop does not run, so such an offer is valid as soon as the store is
  // ready.
  for (const RowRef<ShopItemInappsEntry>& inapp : inapps_) {
    if (!inapp->Inapp || !store->TryGetProduct(*inapp->Inapp)) return false;
  }
  return true;
}

}  // namespace zavudu
