#pragma once

#include <memory>
#include <string>

#include "core/context/context_instance.h"
#include "core/events/event.h"
#include "foundation/collections/ordered_map.h"
#include "meta/menu/button_notifications_provider.h"
#include "meta/menu/main_ui_model.h"

namespace zavudu {

/// One badge provider for each tab that the registry knows; a tab without one is unlocked and has
/// no badge. A locked tab never shows a badge.
class MainMenuNotificationsProvider final : public SharedObjectWithDisposeFlagCheck {
 public:
  using Tab = MainUiModel::Tab;

  bool HasNotification(Tab tab);
  /// Both texts start empty.
  bool IsLocked(Tab tab, std::string& message, std::string& requirement);
  bool IsLocked(Tab tab);
  /// Makes the tab's provider raise its update; nothing for a tab without one.
  void Update(Tab tab);
  /// Null for a tab without provider.
  MainMenuButtonNotificationsProvider* TryGetProvider(Tab tab) const;

  /// (tab, badge shown), whenever a provider updates.
  Event<Tab, bool> OnUpdated;

 protected:
  void Initialize() override;

 private:
  void HandleProviderUpdated(MainMenuButtonNotificationsProvider& provider);

  OrderedMap<int, std::unique_ptr<MainMenuButtonNotificationsProvider>> providers_;
};

}  // namespace zavudu
