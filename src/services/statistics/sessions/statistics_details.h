#pragma once

#include "services/statistics/hub/statistics_controller.h"

// What this game tells the hub about itself.

namespace zavudu {

/// Raised once the game has loaded.
struct SessionStartGlobalEvent : GlobalEvent {};

class ISessionController {
 public:
  virtual ~ISessionController() = default;
};

class SessionController final : public SharedObjectWithDisposeFlagCheck, public ISessionController {
 protected:
  void Initialize() override;
};

/// Follows the HUD states that have a name for analytics.
class CurrentScreenData final : public SharedObjectWithDisposeFlagCheck, public ICurrentScreenData {
 public:
  const std::string& CurrentScreen() const override { return currentScreen_; }
  const std::string& PreviousScreen() const override { return previousScreen_; }

 protected:
  void Initialize() override;

 private:
  std::string currentScreen_;
  std::string previousScreen_;
};

class ProgressData final : public SharedObject, public IProgressData {
 public:
  /// The furthest level reached: "002_03" is the third of the second chapter played.
  std::string GetProgress() const override;
};

}  // namespace zavudu
