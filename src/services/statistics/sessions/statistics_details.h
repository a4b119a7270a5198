#pragma once

#include "services/statistics/sessions/statistics_details_bases.h"

// What this game tells the hub about itself.

namespace zavudu {

/// Starts the session once `GameLoadedGlobalEvent` has come.
class SessionController final : public SessionControllerBase {
 protected:
  void SubscribeToGameLoad() override;
};

/// Follows the HUD states that have a name for analytics.
class CurrentScreenData final : public CurrentScreenDataBase {
 protected:
  void Initialize() override;
};

class ProgressData final : public SharedObject, public IProgressData {
 public:
  /// The furthest level reached: "002_03" is the third of the second chapter played.
  std::string GetProgress() const override;
};

}  // namespace zavudu
