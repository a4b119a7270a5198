/*
 * Turns offer and shop item entries of the player model into condition statuses. Statuses that
 * depend on the clock are recomputed for all entries on the one-second tick, while the bought flag
 * is published when it changes. The base class feeds existing and new entries to `Handle`, after
 * `InitTracker` has run.
 */
#include "shop/conditions/trackers/offer_status_trackers.h"

#include "content/store/content.h"
#include "core/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {
namespace {

std::string OfferTitle(const Context& context, int32_t id) {
  const RowRef<OffersEntry> row = context.content->Get<OffersEntry>(id);
  return row ? row->AdminTitle : std::string();
}

}  // namespace

void DaysLeftFromOfferActivationStatusTracker::InitTracker() {
  // Must be set here: the base `Init` calls `Handle` for existing entries right after
  // `InitTracker`, and `Handle` reads the clock.
  timeManager_ = context_->GetSharedObject<ITimeManager>();
  AddDisposable(timeManager_->EachSecondTick.Subscribe(this, &Self::HandleEachSecond));
}

void DaysLeftFromOfferActivationStatusTracker::Handle(
    const std::shared_ptr<OfferSharedModel>& entry) {
  // Truncated toward zero: 23 h 59 min is still day 0.
  const int64_t span =
      int64_t{timeManager_->CurrentTimestamp()} - int64_t{entry->ActivationTimestamp()};
  // An offer activated 90000 s ago gives 90000 / 86400 = 1.
  Invoke(entry->OfferId(), span / TimeUtils::SECONDS_IN_ONE_DAY);
}

void DaysLeftFromOfferActivationStatusTracker::HandleEachSecond() {
  // Goes through the whole map again because time passing changes the status without any change in
  // the model.
  for (const auto& entry : map_->Values()) Handle(entry);
}

std::string DaysLeftFromOfferActivationStatusTracker::GetObjectName(int32_t objectId) {
  return OfferTitle(*context_, objectId);
}

void OfferBoughtStatusTracker::Handle(const std::shared_ptr<OfferSharedModel>& entry) {
  Publish(*entry);
  // Weak, since the callback lives in the entry's own event and must not keep the entry alive.
  const std::weak_ptr<OfferSharedModel> weak = entry;
  Watch(*entry, entry->BoughtChangedEvent().Subscribe(this, [this, weak] {
    if (const auto live = weak.lock()) Publish(*live);
  }));
}

void OfferBoughtStatusTracker::Actualize(std::optional<int32_t> entryId) {
  if (!entryId) return;
  // An offer that has no entry in the model publishes nothing, not 0.
  if (const auto* entry = map_->Find(std::to_string(*entryId))) Publish(**entry);
}

std::string OfferBoughtStatusTracker::GetObjectName(int32_t objectId) {
  return OfferTitle(*context_, objectId);
}

void ShopItemDiscountStatusTracker::InitTracker() {
  timeManager_ = context_->GetSharedObject<ITimeManager>();
  AddDisposable(timeManager_->EachSecondTick.Subscribe(this, &Self::HandleEachSecond));
}

void ShopItemDiscountStatusTracker::Handle(const std::shared_ptr<ShopItemSharedModel>& entry) {
  const int32_t end = entry->DiscountEndTimestamp();
  // An end of 0 means no discount. The end second itself no longer counts as running: with an end
  // of 1000, the status is 1 at 999 and 2 at 1000.
  const int32_t status = end == 0 ? 0 : timeManager_->CurrentTimestamp() < end ? 1 : 2;
  Invoke(entry->ItemId(), status);
}

void ShopItemDiscountStatusTracker::HandleEachSecond() {
  for (const auto& entry : map_->Values()) Handle(entry);
}

std::string ShopItemDiscountStatusTracker::GetObjectName(int32_t objectId) {
  const RowRef<ShopItemsEntry> row = context_->content->Get<ShopItemsEntry>(objectId);
  return row ? row->AdminTitle : std::string();
}

}  // namespace zavudu
