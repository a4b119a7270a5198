/*
 * Connects the store's subscription with the shared model, the ads switch and the daily reward
 * window. At level load it picks one subscription shop item, offers the reward, resets an ended
 * subscription, repairs offer records and then announces the status. The store is asked afresh
 * each time for whether a subscription runs, so no copy of that answer is kept here. Changes to
 * the model go out as commands, and each status change is passed on through
 * UpdateSubscribedStatus.
 */
#include "shop/subscriptions/zavudu_subscription_controller.h"

#include "content/store/content.h"
#include "core/time/time_manager.h"
#include "foundation/time/time_utils.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "gameplay/states/level_events.h"
#include "model/commands/shared_commands_manager.h"
#include "model/shop/offer_commands.h"
#include "model/shop/shop_commands.h"
#include "model/shop/shop_shared_helper.h"
#include "model/shop/subscription_commands.h"
#include "model/store/shared_model_manager.h"
#include "services/statistics/senders/universal_statistics.h"
#include "shop/subscriptions/subscription_changed_event.h"
#include "tables/economy/shop_tables.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {
namespace {

/// The row of "windows" that shows the daily reward.
constexpr int32_t kRewardsWindow = 12;

}  // namespace

void ZavuduSubscriptionController::Initialize() {
  manager_ = GetSharedObject<ISharedModelManager>();
  timeManager_ = GetSharedObject<ITimeManager>();
  commandsManager_ = GetSharedObject<ISharedCommandsManager>();
  // Only the first item with a Subscription counts; later ones are ignored by everything below.
  for (const RowRef<ShopItemsEntry>& item : context->content->GetMap<ShopItemsEntry>()) {
    if (!item->Subscription) continue;
    entry_ = item;
    break;
  }
  // The steps below dereference entry_ directly, so they must stay behind this check. Without an
  // item or a store no purchase handler is added and no status is announced.
  if (!entry_ || !context->TryGetSharedObject<IStoreService>()) return;
  TryShowRewards();
  TryResetSubscription();
  TryRestoreSubscription();
  AddDisposable(
      commandsManager_->AddCommandHandler<PurchaseShopItemCommand>(this, &Self::HandlePurchase));
  // Announces the status even when nothing was reset, so that listeners get a value at every load
  // that reaches this point.
  UpdateSubscribedStatus();
}

// Holds a value only while the store reports a subscription for entry_. The null checks here are
// what let IsSubscribed and Args be called when the content has no subscription item.
std::optional<SubscriptionArgs> ZavuduSubscriptionController::StoreModel() const {
  const Ref<IStoreService> store = context->TryGetSharedObject<IStoreService>();
  if (!entry_ || !store) return std::nullopt;
  return store->TryGetSubscription(*entry_);
}

bool ZavuduSubscriptionController::IsSubscribed() const { return StoreModel().has_value(); }

SubscriptionArgs ZavuduSubscriptionController::Args() const {
  return StoreModel().value_or(SubscriptionArgs{});
}

int32_t ZavuduSubscriptionController::TrialDays() const {
  // The cast drops a part day: a trial of three and a half days counts as 3.
  return static_cast<int32_t>(Args().trialDuration / TimeUtils::SECONDS_IN_ONE_DAY);
}

// IsSubscribed comes first because it is false for a null entry_, which the helper call then
// dereferences.
bool ZavuduSubscriptionController::CanClaimReward() const {
  return IsSubscribed() && ShopSharedHelper::CanClaimSubscriptionReward(
                               *manager_, entry_->Id, timeManager_->CurrentTimestamp(),
                               Args().isFreeTrial, TrialDays());
}

void ZavuduSubscriptionController::TryShowRewards() {
  if (!IsSubscribed()) return;
  if (ENABLE_LOGS) {
    Log::Info("[SUBSCRIPTION] Try show rewards for {0}. Claimed rewards:", entry_->Id);
    for (const auto& reward : ShopSharedHelper::GetSubscriptionRewards(*manager_, entry_->Id))
      Log::Info("[SUBSCRIPTION] {0}", reward->Id());
  }
  if (CanClaimReward()) OpenRewards();
}

void ZavuduSubscriptionController::OpenRewards() {
  if (const Ref<WindowsManager> windows = TryGetSharedObject<WindowsManager>())
    windows->OpenWindow(kRewardsWindow, true);
  // The level's start closes every window after the load, this one too: at the scene's load, on
  // the hero's screen and at the end of the wave countdown. Until the level has started, the window
  // is opened again after each of these, so that the player meets it; it does not come back over
  // the level itself.
  waitForWindows_ = AddDisposable(
      context->events.Subscribe<GlobalWindowsEvent>(this, &Self::HandleWindowsClosed));
  // Ends the reopening for good in this level, even if the reward is still unclaimed.
  AddDisposable(context->events.Subscribe<LevelStartedGlobalEvent>(
      this, [this] { waitForWindows_.Dispose(); }));
}

void ZavuduSubscriptionController::HandleWindowsClosed() {
  // The handler acts only when no window is current, which is id 0; opening the reward window
  // itself therefore does not make it open again.
  if (GlobalWindowsEvent::currentWindow != 0) return;
  // Once the reward has been claimed or the subscription has ended there is nothing left to offer,
  // so the handler removes its own subscription.
  if (Disposed() || !CanClaimReward()) return waitForWindows_.Dispose();
  if (const Ref<WindowsManager> windows = TryGetSharedObject<WindowsManager>())
    windows->OpenWindow(kRewardsWindow, true);
}

// A record in the model with no subscription in the store marks one that has ended. With no record
// there is nothing to reset, so no "finished" statistic is sent.
void ZavuduSubscriptionController::TryResetSubscription() {
  if (!manager_->GetNode<SubscriptionSharedModel>(entry_->Id) || IsSubscribed()) return;
  commandsManager_->Add(ResetSubscriptionStatusCommand{.subscriptionId = entry_->Id});
  SendSubscription("finished", "");
  UpdateSubscribedStatus();
}

// Brings offers back in line with a running subscription: an offer that sells this item and has an
// unbought record is marked as bought. Offers without a record are left alone.
void ZavuduSubscriptionController::TryRestoreSubscription() {
  if (!IsSubscribed()) return;
  for (const RowRef<OffersEntry>& offer : context->content->GetMap<OffersEntry>()) {
    if (offer->ShopItem.Id() != entry_->Id) continue;
    const auto record = manager_->GetNode<OfferSharedModel>(offer->Id);
    if (record && !record->Bought())
      commandsManager_->Add(SetOfferBoughtCommand{.offerId = offer->Id});
  }
}

void ZavuduSubscriptionController::HandlePurchase(const PurchaseShopItemCommand& command) {
  // Other shop items and purchases that were not accepted must not start the subscription.
  if (!command.Accepted() || command.shopItemId != entry_->Id) return;
  commandsManager_->Add(InitSubscriptionCommand{.shopItemId = entry_->Id});
  SendSubscription("activated", std::to_string(Args().expireDate));
  UpdateSubscribedStatus();
}

void ZavuduSubscriptionController::UpdateSubscribedStatus() {
  const bool subscribed = IsSubscribed();
  GetSharedObject<IZavuduAdsController>()->SetSubscribedNoAds(subscribed);
  // The flag is static and has to be set before the event is invoked, so that handlers reading it
  // see the new status.
  SubscriptionChangedGlobalEvent::isSubscribed = subscribed;
  context->InvokeEvent<SubscriptionChangedGlobalEvent>(true, true);
}

void ZavuduSubscriptionController::ClaimRewards() {
  GetSharedObject<UniversalStatistics>()->SendSubClaim();
  // Read once, so that both dates and the trial flag in the command come from the same answer of
  // the store.
  const SubscriptionArgs args = Args();
  commandsManager_->Add(
      ClaimSubscriptionRewardCommand{.subscriptionId = entry_ ? entry_->Id : 0,
                                     .purchaseTimestamp = static_cast<int32_t>(args.purchaseDate),
                                     .expireTimestamp = static_cast<int32_t>(args.expireDate),
                                     .isFreeTrial = args.isFreeTrial,
                                     .trialDays = TrialDays()});
}

void ZavuduSubscriptionController::SendSubscription(const char* status,
                                                    const std::string& periodEnd) const {
  GetSharedObject<UniversalStatistics>()->SendSubscription(
      {.status = status, .subPeriodEnd = periodEnd});
}

}  // namespace zavudu
