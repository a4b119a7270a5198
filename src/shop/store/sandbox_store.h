#pragma once

#include <string>

#include "core/context/context_instance.h"
#include "engine/scene/scene_object.h"
#include "shop/store/store_service.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace zavudu {

struct SandboxProductsEntry;

/// What the sandbox store shows in place of the store's payment dialog.
struct SandboxPurchaseView final : engine::Component {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> product;
  Ref<engine::Text> price;
  Ref<engine::Button> buy;
  Ref<engine::Button> cancel;
};

/// The store of development builds, as stores' test modes are: it sells every in-app row that
/// "sandbox_products" prices, and a purchase shows a placeholder where the player buys or
/// cancels; no money moves. A bought subscription runs for its row's `SubscriptionSeconds` from
/// the purchase, by the game's clock, and is remembered in the preferences, so that it outlives
/// the run as a store's does. Everything it is asked to do is noted in the journal.
class SandboxStore final : public SharedObjectWithDisposeFlagCheck, public IStoreService {
 public:
  static constexpr char kPlaceholderTemplate[] = "store/sandbox_purchase";

  bool IsReady() const override { return true; }
  std::optional<StoreProduct> TryGetProduct(const InappsEntry& inapp) const override;
  std::optional<SubscriptionArgs> TryGetSubscription(const ShopItemsEntry& item) const override;
  /// Refused in the next frame for an unpriced row and while another purchase waits.
  void Purchase(const InappsEntry& inapp, Delegate<void(bool)> done) override;

  bool IsShowing() const { return static_cast<bool>(placeholder_); }

 protected:
  /// A waiting purchase is cancelled.
  void OnDispose() override;

 private:
  using Self = SandboxStore;

  const SandboxProductsEntry* FindRow(const InappsEntry& inapp) const;
  void ShowPlaceholder(const InappsEntry& inapp, const SandboxProductsEntry& row);
  void Finish(bool bought);
  void Refuse(const InappsEntry& inapp, const char* reason, Delegate<void(bool)> done);
  int32_t Now() const;

  Ref<engine::SceneObject> placeholder_;
  /// The store id of the product on the placeholder.
  std::string productId_;
  int32_t subscriptionSeconds_ = 0;
  Delegate<void(bool)> done_;
};

}  // namespace zavudu
