#pragma once

#include "services/statistics/hub/continued_statistics.h"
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

/// Reports every change of a balance.
class MoneyChangeSender final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void HandleMoneyChanged();

  ContinuedStatisticsSender<MoneyContinuedEventArgs> continued_;
};

}  // namespace zavudu
