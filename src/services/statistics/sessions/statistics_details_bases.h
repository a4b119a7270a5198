#pragma once

#include "services/statistics/hub/statistics_controller.h"

// What any game tells the hub about its sessions and screens.

namespace zavudu {

/// Raised once the game has loaded.
struct SessionStartGlobalEvent : GlobalEvent {};

class ISessionController {
 public:
  virtual ~ISessionController() = default;
};

/// Raises `SessionStartGlobalEvent` on its context's bus once the game says that it has loaded.
class SessionControllerBase : public SharedObjectWithDisposeFlagCheck, public ISessionController {
 protected:
  void Initialize() final { SubscribeToGameLoad(); }
  /// Attaches `HandleGameLoaded` to the game's own notice.
  virtual void SubscribeToGameLoad() = 0;
  void HandleGameLoaded() { context->events.Invoke<SessionStartGlobalEvent>(); }
};

/// The current and the previous screen; both empty at first.
class CurrentScreenDataBase : public SharedObjectWithDisposeFlagCheck, public ICurrentScreenData {
 public:
  const std::string& CurrentScreen() const override { return currentScreen_; }
  const std::string& PreviousScreen() const override { return previousScreen_; }
  /// A named current screen that differs from the new one becomes the previous screen.
  void SetCurrentScreen(std::string screen) {
    if (!currentScreen_.empty() && currentScreen_ != screen) previousScreen_ = currentScreen_;
    currentScreen_ = std::move(screen);
  }

 private:
  std::string currentScreen_;
  std::string previousScreen_;
};

}  // namespace zavudu
