#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "foundation/collections/ordered_map.h"
#include "model/schema/money_models.h"
#include "shop/offers/zavudu_offer_model.h"

namespace zavudu {

struct PurchaseShopItemCommand;
struct ZavuduSharedSettingsEntry;

/// The active offers, their order, what the offers window is to show (an offer, or a shop item
/// alone), and when offers open by themselves. A service of "Permanent"; it follows the model from
/// `GameLoadedGlobalEvent` on.
class ZavuduOffersManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr const char* ALL_TICKETS_SPENT_KEY = "AllTicketsSpent";

  Ref<ZavuduOfferModel> SelectedOffer() const { return selectedOffer_; }
  const RowRef<ShopItemsEntry>& SelectedProduct() const { return selectedProduct_; }
  void SetSelectedProduct(RowRef<ShopItemsEntry> product);

  /// By ascending `Sort`.
  const std::vector<Ref<ZavuduOfferModel>>& GetActiveSortedOffers() const { return sortedOffers_; }
  Ref<ZavuduOfferModel> TryGetOffer(int32_t offerId) const;

  /// Lets the next `TryPresentAll` present the offer.
  void MarkForPresentation(int32_t offerId);
  void PresentNow(ZavuduOfferModel& offer);
  /// Nothing when the offer is not active.
  void PresentNow(const OffersEntry& offer);
  /// Shows the shop item alone.
  void PresentNow(const RowRef<ShopItemsEntry>& item);
  /// At each level start: the first due offer in order, if any, and no more.
  void TryPresentAll();
  void OnOfferClose();

  Event<> OnModified;
  Event<> OnSelectedOfferChanged;
  Event<> OnSelectedProductChanged;

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  using Self = ZavuduOffersManager;

  void SetSelectedOffer(Ref<ZavuduOfferModel> offer);
  void HandleGameLoaded();
  void ManageOffers(const std::shared_ptr<OfferSharedModel>& entry, bool removed);
  void HandleStatusChanged(const std::shared_ptr<OfferSharedModel>& entry);
  void AddOffer(const std::shared_ptr<OfferSharedModel>& entry);
  void DropOffer(int32_t offerId);
  void Update();
  void HandlePurchase(const PurchaseShopItemCommand& command);
  void TicketsChangedHandler(const MoneyValueChangedArgs& change);
  void HandleNoTickets();
  void HandleMissingShopItem();

  OrderedMap<int32_t, std::unique_ptr<ZavuduOfferModel>> activeOffers_;
  /// By offer id: the subscription to its record's status.
  std::map<int32_t, Subscription> statusSubscriptions_;
  std::vector<Ref<ZavuduOfferModel>> sortedOffers_;
  RowRef<ShopItemsEntry> selectedProduct_;
  Ref<ZavuduOfferModel> selectedOffer_;
  std::set<int32_t> presentedOffers_;
  RowRef<ZavuduSharedSettingsEntry> zavuduSettings_;
  bool managing_ = false;
};

}  // namespace zavudu
