/*
 * Holds a purchase open until Answer passes the result to the callback that Purchase stored. One
 * purchase waits at a time, since another would replace its callback.
 */
#include "test_store.h"

#include "core/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "tables/economy/shop_tables.h"

namespace zavudu::testing {

std::optional<StoreProduct> TestStore::TryGetProduct(const InappsEntry& inapp) const {
  const auto found = state.products.find(inapp.Id);
  if (found == state.products.end()) return std::nullopt;
  return found->second;
}

void TestStore::Purchase(const InappsEntry& inapp, Delegate<void(bool)> done) {
  asked.push_back(inapp.Id);
  waiting_ = inapp.ProductType;
  done_ = std::move(done);
}

void TestStore::Answer(bool paid) {
  if (paid && waiting_ == "Subscription") {
    const int64_t now = GetSharedObject<ITimeManager>()->CurrentTimestamp();
    state.subscription = SubscriptionArgs{.purchaseDate = now,
                                          .expireDate = now + 30 * TimeUtils::SECONDS_IN_ONE_DAY};
  }
  waiting_.clear();
  // The member is emptied before the call, so a callback that starts another purchase keeps its
  // new delegate.
  std::exchange(done_, nullptr)(paid);
}

}  // namespace zavudu::testing
