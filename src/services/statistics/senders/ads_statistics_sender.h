#pragma once

#include "services/ads/ad_plugin_controller.h"
#include "services/statistics/hub/event_arguments.h"

namespace zavudu {

/// Turns ad views and spent tickets into events, and counts the completed views.
class AdsStatisticsSender final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Call it once the ticket has been spent.
  void SendTickets() const;

  /// What the next ad is for. A rewarded button sets both before it shows one.
  EventText rewardType;
  EventText rewardName;

 protected:
  void Initialize() override;

 private:
  void HandleRewarded();
  void Send(AdUnit unit, bool completed);
};

}  // namespace zavudu
