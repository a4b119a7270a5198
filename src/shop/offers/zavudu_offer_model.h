#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/context/disposable_list.h"
#include "model/schema/shop_models.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

class Context;

/// One active offer, with the in-app rows of its shop item whose conditions held when it was made.
class ZavuduOfferModel final : public DisposableList {
 public:
  ZavuduOfferModel(Context& context, std::shared_ptr<OfferSharedModel> offer);

  RowRef<OffersEntry> Entry() const { return offer_->OffersEntry(); }
  int32_t Id() const { return offer_->OfferId(); }
  bool Bought() const { return offer_->Bought(); }
  /// The store's price of the first kept in-app row; nothing when there is none or the store does
  /// not know it.
  const std::optional<std::string>& LocalizedPrice() const { return localizedPrice_; }
  const std::vector<RowRef<ShopItemInappsEntry>>& Inapps() const { return inapps_; }

  /// When it was last presented at a level start, kept under "offer_presented_{0}"; 0 never.
  int32_t LastPresentedTimestamp() const;
  void SetLastPresentedTimestamp(int32_t timestamp);

  /// The store is ready and knows every kept in-app row.
  bool ValidateInapp() const;

 private:
  Context* context_;
  std::shared_ptr<OfferSharedModel> offer_;
  std::optional<std::string> localizedPrice_;
  std::vector<RowRef<ShopItemInappsEntry>> inapps_;
};

}  // namespace zavudu
