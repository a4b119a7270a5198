#pragma once

#include "content/rows/content_link.h"
#include "model/store/shared_model.h"

namespace zavudu {

struct OffersEntry;
struct ShopItemsEntry;

/// A shop item that was bought or discounted, keyed by its row id.
struct ShopItemSharedModel : BaseSharedModel<ShopItemSharedModel> {
  static constexpr ModelType kType{23, "ShopItem"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(62, int32_t, PurchaseCount);
  MODEL_FIELD(63, int32_t, ItemId);
  MODEL_FIELD(68, int32_t, LastPurchaseTimestamp);
  MODEL_FIELD(105, int32_t, DiscountEndTimestamp);

  ContentLink<zavudu::ShopItemsEntry> ShopItemsEntry() const { return ItemId(); }
};

/// An offer that has been activated, keyed by its row id.
struct OfferSharedModel : BaseSharedModel<OfferSharedModel> {
  static constexpr ModelType kType{7, "Offer"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(12, int32_t, OfferId);
  MODEL_FIELD(56, bool, Bought);
  /// An `OfferStatus`.
  MODEL_FIELD(58, int32_t, Status);
  MODEL_FIELD(100, int32_t, ActivationTimestamp);

  ContentLink<zavudu::OffersEntry> OffersEntry() const { return OfferId(); }
};

/// A running subscription, keyed by its shop item's row id.
struct SubscriptionSharedModel : BaseSharedModel<SubscriptionSharedModel> {
  static constexpr ModelType kType{35, "Subscription"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(108, int32_t, SubscriptionId);

  ContentLink<zavudu::ShopItemsEntry> ShopItemsEntry() const { return SubscriptionId(); }
};

/// The n-th claimed reward of a subscription, keyed "subscription_n".
struct SubscriptionRewardSharedModel : BaseSharedModel<SubscriptionRewardSharedModel> {
  static constexpr ModelType kType{36, "SubscriptionReward"};
  using BaseSharedModel::BaseSharedModel;

  MODEL_FIELD(110, ModelText, SubscriptionId);
  MODEL_FIELD(111, int32_t, ClaimTimestamp);

  const ModelText& ParentId() const { return SubscriptionId(); }
};

/// What the player has bought off.
struct AdsSharedModel : SharedModelNode<AdsSharedModel> {
  static constexpr ModelType kType{22, "Ads"};

  MODEL_FIELD(57, bool, NoAdsFlag);
};

}  // namespace zavudu
