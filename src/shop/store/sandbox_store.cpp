/*
 * Plays the part of a real store with content rows, a dialog and the preferences. Purchase shows
 * the placeholder, its buttons or the disposal lead to Finish, and Finish records a subscription
 * and answers the caller. TryGetSubscription later reads that record back. The placeholder
 * reference doubles as the mark of a waiting purchase, so the product id, duration and callback
 * belong to it while it is set.
 */
#include "shop/store/sandbox_store.h"

#include "content/store/content.h"
#include "core/time/engine_events.h"
#include "core/time/time_manager.h"
#include "engine/files/journal.h"
#include "engine/files/preferences.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/format.h"
#include "shop/store/lot_info.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {
namespace {

/// The purchase time of a bought subscription, in Unix seconds, under its store id.
std::string SubscriptionKey(const std::string& productId) {
  return "SANDBOX_SUBSCRIPTION_" + productId;
}

void Note(const std::string& text) { engine::Get<engine::Journal>().Append("store", text); }

}  // namespace

void SandboxPurchaseView::Fields(engine::FieldList& fields) {
  fields.Require("product", product);
  fields.Require("price", price);
  fields.Require("buy", buy);
  fields.Require("cancel", cancel);
}

const SandboxProductsEntry* SandboxStore::FindRow(const InappsEntry& inapp) const {
  for (const RowRef<SandboxProductsEntry>& row : context->content->GetMap<SandboxProductsEntry>())
    if (row->Inapp.Id() == inapp.Id) return row.Get();
  return nullptr;
}

std::optional<StoreProduct> SandboxStore::TryGetProduct(const InappsEntry& inapp) const {
  const SandboxProductsEntry* row = FindRow(inapp);
  if (!row) return std::nullopt;
  // Through its shortest text, so that 4.99 stays 4.99 and not the float's nearest double.
  return StoreProduct{.localizedPrice = row->LocalizedPrice,
                      .price = ParseDouble(Format("{0}", row->Price)),
                      .currencyCode = row->CurrencyCode};
}

// Returns the first option, in row order, whose subscription still runs. The end is exclusive:
// bought at 1000 for 300 seconds, it expires at 1300, so it runs at 1299 and no longer at 1300.
std::optional<SubscriptionArgs> SandboxStore::TryGetSubscription(const ShopItemsEntry& item) const {
  const engine::Preferences& preferences = engine::Get<engine::Preferences>();
  for (const RowRef<ShopItemInappsEntry>& option : item.Inapps) {
    const RowRef<InappsEntry>& inapp = option->Inapp.Entry();
    const SandboxProductsEntry* row = inapp ? FindRow(*inapp) : nullptr;
    const std::string key = inapp ? SubscriptionKey(LotInfo::GetInappId(*inapp)) : "";
    // The row test comes first because it guards the read of SubscriptionSeconds, and an option
    // without a product has no row either. A missing key means the product was never bought here.
    if (!row || row->SubscriptionSeconds <= 0 || !preferences.HasKey(key)) continue;
    const int64_t purchase = preferences.GetInt(key);
    const int64_t expiry = purchase + row->SubscriptionSeconds;
    if (Now() < expiry) return SubscriptionArgs{.purchaseDate = purchase, .expireDate = expiry};
  }
  return std::nullopt;
}

void SandboxStore::Purchase(const InappsEntry& inapp, Delegate<void(bool)> done) {
  const SandboxProductsEntry* row = FindRow(inapp);
  if (!row) return Refuse(inapp, "it has no sandbox price", done);
  if (placeholder_) return Refuse(inapp, "another purchase waits", done);
  // Stored only after both refusals, so that a refused request leaves the callback and product of
  // the waiting purchase untouched.
  done_ = std::move(done);
  productId_ = LotInfo::GetInappId(inapp);
  subscriptionSeconds_ = row->SubscriptionSeconds;
  ShowPlaceholder(inapp, *row);
  Note(Format("purchase {0} for {1} shown", productId_, row->LocalizedPrice));
}

void SandboxStore::ShowPlaceholder(const InappsEntry& inapp, const SandboxProductsEntry& row) {
  placeholder_ =
      engine::Instantiate(*engine::Resources().Load<engine::Template>(kPlaceholderTemplate));
  engine::MakePersistent(*placeholder_);
  const Ref<SandboxPurchaseView> view = placeholder_->GetComponent<SandboxPurchaseView>();
  view->product->SetText(inapp.AdminTitle);
  view->price->SetText(row.LocalizedPrice);
  view->buy->Clicked.Add(this, [this] { Finish(true); });
  view->cancel->Clicked.Add(this, [this] { Finish(false); });
}

// Ends the waiting purchase for both buttons and for the disposal. The placeholder reference is
// cleared before the answer, as Purchase would otherwise refuse a follow-up made from the
// callback.
void SandboxStore::Finish(bool bought) {
  if (placeholder_) placeholder_->Destroy();
  placeholder_ = nullptr;
  Note(Format("purchase {0} {1}", productId_, bought ? "bought" : "cancelled"));
  if (bought && subscriptionSeconds_ > 0) {
    engine::Preferences& preferences = engine::Get<engine::Preferences>();
    // Buying again overwrites the time instead of adding to it: 300 seconds bought at 1000 and
    // again at 1200 end at 1500, not 1600.
    preferences.SetInt(SubscriptionKey(productId_), Now());
    preferences.Save();
  }
  // Taken first: the answer may start the next purchase.
  const Delegate<void(bool)> done = std::move(done_);
  done_ = {};
  done(bought);
}

void SandboxStore::Refuse(const InappsEntry& inapp, const char* reason, Delegate<void(bool)> done) {
  Note(Format("purchase {0} refused: {1}", LotInfo::GetInappId(inapp), reason));
  // The callback travels in the subscription, not in `done_`, which may hold that of the purchase
  // being shown.
  context->events.SubscribeNextCall<EngineUpdateEvent>(this, [done] { done(false); });
}

int32_t SandboxStore::Now() const { return GetSharedObject<ITimeManager>()->CurrentTimestamp(); }

void SandboxStore::OnDispose() {
  // The caller still gets its answer, false, instead of waiting on a dialog that is gone.
  if (placeholder_) Finish(false);
}

}  // namespace zavudu
