#pragma once

#include "services/statistics/hub/continued_statistics.h"
#include "services/statistics/senders/money_change_statistics_sender_base.h"
#include "services/statistics/senders/universal_game_statistics.h"

namespace zavudu {

/// A "resource" event that sums the changes of one continued id.
struct MoneyContinuedEventArgs : ContinuedStatisticsArgs {
  static constexpr float TimeToSend = 3;

  void UpdateEvent(const MoneyContinuedEventArgs& newer);
  void SendEvent() const { SendAction(Args); }

  ResourceStatisticsArgs Args;
  Delegate<void(const ResourceStatisticsArgs&)> SendAction;
};

/// Reports every change of a balance as a "resource" event, at once or summed by continued id.
class MoneyChangeSender final : public MoneyChangeStatisticsSenderBase {
 protected:
  void HandleMoneyChanged() override;
  void HandleUpdate() override { continued_.Update(); }

 private:
  ContinuedStatisticsSender<MoneyContinuedEventArgs> continued_;
};

}  // namespace zavudu
