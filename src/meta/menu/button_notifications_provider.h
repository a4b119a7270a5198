#pragma once

#include <string>

#include "core/context/disposable_list.h"
#include "core/events/event.h"
#include "core/ownership.h"

namespace zavudu {

class CampaignLevelsProvider;
class Context;

/// Whether one tab of the main menu is locked, and whether it carries a badge. Found by the type
/// registry under the tab's value; it owns the subscriptions it makes.
class MainMenuButtonNotificationsProvider : public DisposableList {
 public:
  /// Stores both and calls `OnInit`.
  void Init(Context& context, int32_t index);
  virtual std::string ButtonTitle() const = 0;
  /// Asked only while the tab is unlocked.
  virtual bool HasNotifications() { return false; }
  /// The message and the requirement stay empty when unlocked.
  virtual bool IsLocked(std::string& message, std::string& requirement);
  /// Raises `OnUpdated`; a failing handler is reported and the others still run.
  void InvokeUpdate() { OnUpdated.SafeInvoke(*this); }

  Event<MainMenuButtonNotificationsProvider&> OnUpdated;
  int32_t Index = 0;

 protected:
  virtual void OnInit() {}
  /// The texts of a tab that opens once `levels` campaign levels are complete: the lock key with
  /// "%status%" as the chapter-level number of the level that unlocks, and the level's title.
  void LockTexts(int32_t levels, std::string_view lockKey, std::string& message,
                 std::string& requirement);
  /// The most campaign levels ever complete: a tab stays open when a lost stage sends the player
  /// back.
  int32_t LevelsComplete() const;

  Ref<Context> context_;
};

/// The campaign: never locked, never a badge.
class DefaultButtonNotificationsProvider final : public MainMenuButtonNotificationsProvider {
 public:
  std::string ButtonTitle() const override;
};

}  // namespace zavudu
