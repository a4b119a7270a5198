/*
 * Listens to the ad controller and turns ad views into "admon" events through UniversalStatistics.
 * An interstitial is reported once, on closing, as completed; a rewarded ad is reported as not
 * completed when it opens and again as completed when the reward is granted. A completed view also
 * adds the command that raises the ad index and may send a first-day milestone. rewardType and
 * rewardName are shared state that the events read at the moment of sending, so they must be set
 * before the ad is shown.
 */
#include "services/statistics/senders/ads_statistics_sender.h"

#include "content/store/content.h"
#include "core/errors/exc.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_utils.h"
#include "model/schema/user_models.h"
#include "services/ads/ads_game_controller.h"
#include "services/statistics/hub/statistics_commands.h"
#include "services/statistics/senders/universal_statistics.h"
#include "tables/economy/ad_tables.h"

namespace zavudu {
namespace {

/// Within a day of the registration, the milestone of that many completed ads, if it is one.
void SendFirstDayAdmons(const UniversalStatistics& statistics, int32_t adsIndex,
                        int32_t registered) {
  // In seconds, like the timestamps it is compared with.
  constexpr int64_t kDay = 24 * 60 * 60;
  using Milestone = void (UniversalStatistics::*)() const;
  constexpr std::pair<int32_t, Milestone> kMilestones[] = {
      {1, &UniversalStatistics::SendFirstDayAdmons1},
      {2, &UniversalStatistics::SendFirstDayAdmons2},
      {3, &UniversalStatistics::SendFirstDayAdmons3},
      {5, &UniversalStatistics::SendFirstDayAdmons5},
      {7, &UniversalStatistics::SendFirstDayAdmons7},
      {10, &UniversalStatistics::SendFirstDayAdmons10},
      {15, &UniversalStatistics::SendFirstDayAdmons15}};
  // Exactly 86400 seconds after the registration still counts. The subtraction is done in 64 bits
  // so that it cannot overflow.
  if (int64_t{DeviceTimestamp()} - registered > kDay) return;
  for (const auto& [ads, send] : kMilestones) {
    // Matches the exact count, so the fifth ad sends a milestone and the fourth or sixth sends
    // none.
    if (ads == adsIndex) (statistics.*send)();
  }
}

}  // namespace

void AdsStatisticsSender::Initialize() {
  Log::Info("AdsStatisticsSender is trying to initialize!");
  const auto ads = GetSharedObject<AdsGameController>();
  Log::Info("AdsStatisticsSender is initialized!");
  AddDisposable(ads->SubscribeToAdClose(AdUnit::Interstitial, {this, [this] {
                                                                 Log::Info(
                                                                     "InterstitialOpenedHandler!");
                                                                 Send(AdUnit::Interstitial, true);
                                                               }}));
  AddDisposable(ads->SubscribeToAdOpen(AdUnit::Rewarded, {this, [this] {
                                                            Log::Info("RewardedOpenedHandler!");
                                                            Send(AdUnit::Rewarded, false);
                                                          }}));
  AddDisposable(
      ads->SubscribeToAdRewarded(AdUnit::Rewarded, {this, &AdsStatisticsSender::HandleRewarded}));
}

void AdsStatisticsSender::SendTickets() const {
  const auto settings = context->content->GetSettings<CommonAdsSettingsEntry>();
  // Without the row no ticket can have been spent.
  if (!settings) return;
  const int32_t currency = settings->AdsTickets.Id();
  // Read at the time of the call, which is why the ticket has to be spent first.
  const int32_t balance = MoneyUtils::GetValue(*GetSharedObject<ISharedModelManager>(), currency);
  GetSharedObject<UniversalStatistics>()->SendTicket({balance, rewardType, rewardName});
}

void AdsStatisticsSender::HandleRewarded() {
  Log::Info("AdRewardedHandler!");
  // This reward type needs a name as well. The report does not stop the event, which is still sent
  // below.
  if (rewardType == "level_reward_multiply" && rewardName.value_or("").empty()) {
    Exc::Report(ExcMap::RUNTIME_ERROR, "WRONG ads reward name. Check logs!");
  }
  Send(AdUnit::Rewarded, true);
}

void AdsStatisticsSender::Send(AdUnit unit, bool completed) {
  const auto statistics = GetSharedObject<UniversalStatistics>();
  const auto user = GetSharedObject<ISharedModelManager>()->GetNode<UserSharedModel>();
  if (completed) {
    // Added before AdsIndex() is read for the milestone and for the event. A view that is not
    // completed leaves the index as it was.
    GetSharedObject<ISharedCommandsManager>()->Add(IncrementAdsIndexCommand{});
    SendFirstDayAdmons(*statistics, user->AdsIndex(), user->RegistrationTimestamp());
  }
  // An interstitial passes on rewardType but not rewardName, which may have been set for a
  // rewarded button.
  statistics->SendAdmon({user->AdsIndex(), completed, ToString(unit), rewardType,
                         unit == AdUnit::Rewarded ? rewardName : std::nullopt});
  Log::Info("Ad sent!");
}

}  // namespace zavudu
