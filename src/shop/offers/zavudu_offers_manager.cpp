/*
 * Mirrors the model's offer records as owned ZavuduOfferModel objects and holds the current
 * selection. After the game has loaded, ManageOffers and HandleStatusChanged add or drop these
 * objects, then Update rebuilds the sorted list and raises OnModified. Selection runs separately
 * through SetSelectedOffer and SetSelectedProduct, whose events tell the listeners what to show.
 * The ids in presentedOffers_ are those that TryPresentAll passes over.
 */
#include "shop/offers/zavudu_offers_manager.h"

#include <algorithm>

#include "content/store/content.h"
#include "core/storage/local_data.h"
#include "core/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/money_models.h"
#include "model/shop/offer_commands.h"
#include "model/shop/shop_commands.h"
#include "model/store/shared_model_manager.h"
#include "services/game_loaded_event.h"
#include "shop/ads/ads_button_events.h"
#include "shop/model/shop_events.h"
#include "tables/economy/ad_tables.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {
namespace {

bool SuitsPlatform(const OffersEntry& row) {
  const RowRef<ShopItemsEntry> item = row.ShopItem;
  return item && item->CheckPlatform();
}

/// The whole UTC date, so that the same day of another year is another day.
int64_t UtcDay(int64_t timestamp) {
  const int64_t day = TimeUtils::SECONDS_IN_ONE_DAY;
  // Division rounds toward zero, so negative times are shifted to round down. With 86400 seconds
  // in a day, -1 gives -86400 / 86400 = -1, where plain division would give 0 and merge it with
  // the day after.
  return timestamp >= 0 ? timestamp / day : (timestamp - day + 1) / day;
}

}  // namespace

void ZavuduOffersManager::Initialize() {
  zavuduSettings_ = context->content->GetSettings<ZavuduSharedSettingsEntry>();
  AddDisposable(context->events.Subscribe<GameLoadedGlobalEvent>(this, &Self::HandleGameLoaded));
  AddDisposable(
      context->events.Subscribe<AdsButtonWithNoTicketsGlobalEvent>(this, &Self::HandleNoTickets));
  AddDisposable(
      context->events.Subscribe<MissingShopItemGlobalEvent>(this, &Self::HandleMissingShopItem));
  AddDisposable(
      GetSharedObject<ISharedCommandsManager>()->AddCommandHandler<PurchaseShopItemCommand>(
          this, &Self::HandlePurchase));
}

void ZavuduOffersManager::DisposeIfInitialized() {
  // Status subscriptions go first, so that no status change can add an offer while the models are
  // being disposed.
  for (const auto& [id, subscription] : statusSubscriptions_) subscription.Dispose();
  statusSubscriptions_.clear();
  for (auto& [id, offer] : activeOffers_) offer->Dispose();
  activeOffers_.Clear();
  sortedOffers_.clear();
}

void ZavuduOffersManager::HandleGameLoaded() {
  // The event may come more than once; only the first one subscribes, or each record would be
  // handled twice.
  if (std::exchange(managing_, true)) return;
  const auto manager = GetSharedObject<ISharedModelManager>();
  AddDisposable(manager->GetNodes<OfferSharedModel>().ManageNowAndNew(this, &Self::ManageOffers));
  const RowRef<CommonAdsSettingsEntry> ads =
      context->content->GetSettings<CommonAdsSettingsEntry>();
  if (!ads) return;
  if (const auto tickets = manager->GetNode<MoneySharedModel>(ads->AdsTickets.Id()))
    AddDisposable(tickets->ValueChangedEvent().Subscribe(this, &Self::TicketsChangedHandler));
}

void ZavuduOffersManager::ManageOffers(const std::shared_ptr<OfferSharedModel>& entry,
                                       bool removed) {
  if (!entry) return;
  const RowRef<OffersEntry> row = entry->OffersEntry();
  if (!row) return;
  // One status subscription per offer record, which goes with the record.
  if (const auto old = statusSubscriptions_.find(entry->OfferId());
      old != statusSubscriptions_.end()) {
    old->second.Dispose();
    statusSubscriptions_.erase(old);
  }
  if (removed) {
    DropOffer(entry->OfferId());
  } else {
    // An inactive record gets no model yet, but the subscription below still catches its later
    // activation.
    if (entry->Status() != OfferStatus::Inactive) {
      if (!SuitsPlatform(*row)) return;
      AddOffer(entry);
    }
    // The callback sits in the record's own event, so a shared pointer captured here would keep
    // the record alive through itself.
    const std::weak_ptr<OfferSharedModel> weak = entry;
    statusSubscriptions_[entry->OfferId()] =
        entry->StatusChangedEvent().Subscribe(this, [this, weak] {
          if (const auto live = weak.lock()) HandleStatusChanged(live);
        });
  }
  Update();
}

void ZavuduOffersManager::HandleStatusChanged(const std::shared_ptr<OfferSharedModel>& entry) {
  if (entry->Status() == OfferStatus::Inactive) {
    DropOffer(entry->OfferId());
  } else {
    const RowRef<OffersEntry> row = entry->OffersEntry();
    if (!row || !SuitsPlatform(*row)) return;
    // The platform is checked here again, since a record that was inactive in ManageOffers got its
    // subscription without that check.
    AddOffer(entry);
  }
  Update();
}

void ZavuduOffersManager::AddOffer(const std::shared_ptr<OfferSharedModel>& entry) {
  // A known offer is rebuilt too, so that its in-app conditions and price are evaluated afresh.
  DropOffer(entry->OfferId());
  auto offer = std::make_unique<ZavuduOfferModel>(*context, entry);
  const int32_t now = GetSharedObject<ITimeManager>()->CurrentTimestamp();
  // A stored time of 0 falls on day 0 and so differs from today. The test is made when the offer
  // is added and not as time passes: an offer found not due at 23:00 UTC stays so after midnight
  // until it is added again or marked for presentation.
  const bool due =
      offer->Entry()->ShowOnStart && UtcDay(offer->LastPresentedTimestamp()) != UtcDay(now);
  if (due) {
    presentedOffers_.erase(entry->OfferId());
  } else {
    // An offer that is not due counts as already presented, which makes TryPresentAll skip it.
    presentedOffers_.insert(entry->OfferId());
  }
  activeOffers_.Set(entry->OfferId(), std::move(offer));
}

void ZavuduOffersManager::DropOffer(int32_t offerId) {
  std::unique_ptr<ZavuduOfferModel>* found = activeOffers_.Find(offerId);
  if (!found) return;
  // Ownership is taken out before the map entry is removed, because the pointer is still needed to
  // find the offer in sortedOffers_ and to dispose it.
  std::unique_ptr<ZavuduOfferModel> offer = std::move(*found);
  activeOffers_.Remove(offerId);
  std::erase(sortedOffers_, Ref<ZavuduOfferModel>(offer.get()));
  offer->Dispose();
  Retire(std::move(offer));
}

void ZavuduOffersManager::Update() {
  sortedOffers_.clear();
  for (const auto& [id, offer] : activeOffers_) sortedOffers_.emplace_back(offer.get());
  // The sort is stable, so equal values keep the map's order: A with 10, B with 5 and C with 5
  // become B, C, A.
  std::ranges::stable_sort(sortedOffers_, {},
                           [](const Ref<ZavuduOfferModel>& offer) { return offer->Entry()->Sort; });
  OnModified.SafeInvoke();
}

Ref<ZavuduOfferModel> ZavuduOffersManager::TryGetOffer(int32_t offerId) const {
  const std::unique_ptr<ZavuduOfferModel>* found = activeOffers_.Find(offerId);
  return found ? Ref<ZavuduOfferModel>(found->get()) : nullptr;
}

void ZavuduOffersManager::SetSelectedOffer(Ref<ZavuduOfferModel> offer) {
  if (offer == selectedOffer_) return;
  // The offer is stored before the product, because handlers of the product event read
  // SelectedOffer, as UIOffersWindow does to tell an offer from an item alone.
  selectedOffer_ = offer;
  SetSelectedProduct(offer ? RowRef<ShopItemsEntry>(offer->Entry()->ShopItem) : nullptr);
  OnSelectedOfferChanged.SafeInvoke();
}

void ZavuduOffersManager::SetSelectedProduct(RowRef<ShopItemsEntry> product) {
  // An unchanged product raises no event, so OnOfferClose can clear it a second time without
  // effect.
  if (product == selectedProduct_) return;
  selectedProduct_ = std::move(product);
  OnSelectedProductChanged.SafeInvoke();
}

void ZavuduOffersManager::MarkForPresentation(int32_t offerId) { presentedOffers_.erase(offerId); }

void ZavuduOffersManager::PresentNow(ZavuduOfferModel& offer) {
  SetSelectedOffer(&offer);
  // An offer opened for whatever reason is marked, so the next TryPresentAll does not open it
  // again.
  presentedOffers_.insert(offer.Id());
}

void ZavuduOffersManager::PresentNow(const OffersEntry& offer) {
  if (const Ref<ZavuduOfferModel> active = TryGetOffer(offer.Id)) PresentNow(*active);
}

void ZavuduOffersManager::PresentNow(const RowRef<ShopItemsEntry>& item) {
  // Cleared before the product event goes out, so that its handlers take the item as standing
  // alone.
  selectedOffer_ = nullptr;
  SetSelectedProduct(item);
}

void ZavuduOffersManager::TryPresentAll() {
  if (ShopDeveloperSettings::disableOffersPresentation) return;
  // The loop runs on a copy, because PresentNow raises events whose handlers may lead to Update,
  // which clears the list while the offer reference is still in use.
  for (const Ref<ZavuduOfferModel>& offer : std::vector(sortedOffers_)) {
    // An offer that the store cannot serve yet is passed over without being marked, so a later
    // call tries it again.
    if (!offer || presentedOffers_.contains(offer->Id()) || !offer->ValidateInapp()) continue;
    PresentNow(*offer);
    // The time is saved here and not in PresentNow, so opening an offer by another path does not
    // count in the day test of AddOffer.
    offer->SetLastPresentedTimestamp(GetSharedObject<ITimeManager>()->CurrentTimestamp());
    return;
  }
}

void ZavuduOffersManager::OnOfferClose() {
  SetSelectedOffer(nullptr);
  // Needed for an item shown alone: no offer is selected then, so the call above returns early and
  // leaves the product set.
  SetSelectedProduct(nullptr);
}

void ZavuduOffersManager::HandlePurchase(const PurchaseShopItemCommand& command) {
  if (!command.Accepted()) return;
  const auto commands = GetSharedObject<ISharedCommandsManager>();
  // The copy keeps the loop valid if a command changes the records and Update rebuilds the list.
  for (const Ref<ZavuduOfferModel>& offer : std::vector(sortedOffers_)) {
    if (offer && offer->Entry()->ShopItem.Id() == command.shopItemId)
      commands->Add(SetOfferBoughtCommand{.offerId = offer->Id()});
  }
}

void ZavuduOffersManager::TicketsChangedHandler(const MoneyValueChangedArgs& change) {
  // Only a fall to zero sets the flag: 3 to 0 does, 3 to 1 and 0 to 0 do not.
  if (change.newValue == 0 && change.oldValue > 0) LocalData::SetValue(ALL_TICKETS_SPENT_KEY, true);
}

void ZavuduOffersManager::HandleNoTickets() {
  // The static flag carries the answer back to whoever raised the event. It is reset first, so
  // that each early return below leaves it false.
  AdsButtonWithNoTicketsGlobalEvent::breakLogic = false;
  if (!LocalData::GetValueSafe(ALL_TICKETS_SPENT_KEY, false)) return;
  const RowRef<OffersEntry> offer =
      zavuduSettings_ ? RowRef<OffersEntry>(zavuduSettings_->TicketsOffer) : nullptr;
  const Ref<ZavuduOfferModel> active = offer ? TryGetOffer(offer->Id) : nullptr;
  // Without an active tickets offer the ad shows as usual, and the flag waits for one.
  if (!active) return;
  PresentNow(*active);
  // Clearing the flag allows one presentation for each time the tickets run out.
  LocalData::SetValue(ALL_TICKETS_SPENT_KEY, false);
  AdsButtonWithNoTicketsGlobalEvent::breakLogic = true;
}

void ZavuduOffersManager::HandleMissingShopItem() {
  if (const RowRef<ShopItemsEntry> item = MissingShopItemGlobalEvent::item) PresentNow(item);
}

}  // namespace zavudu
