#pragma once

#include <memory>

#include "meta/city/city_builder_model.h"
#include "meta/menu/button_notifications_provider.h"

namespace zavudu {

class ITimeManager;
class InventoryManager;
class ShopItemModel;
class ShopModel;
struct CompleteLevelCommand;
struct MoneySharedModel;

/// Opens at the shared settings' `ShopUnlockLevel`, and stays locked without those settings. A
/// badge while an active shop item has not been viewed, or has been and its purchase timer has run
/// out.
class ShopButtonNotificationsProvider final : public MainMenuButtonNotificationsProvider {
 public:
  std::string ButtonTitle() const override;
  bool HasNotifications() override;
  bool IsLocked(std::string& message, std::string& requirement) override;

 protected:
  void OnInit() override;

 private:
  void HandleLevelComplete(const CompleteLevelCommand& command);
  /// By the first purchase timer of the item's shop row: true when never bought or the time is
  /// up; false without a timer.
  bool TimerRanOut(const ShopItemModel& item) const;

  Ref<ShopModel> shopModel_;
  Ref<ITimeManager> timeManager_;
};

/// Opens at the lowest unlock level of the items that are not given from the start; a badge while
/// an open item of that kind, shown when not owned, has not been viewed.
class InventoryButtonNotificationsProvider final : public MainMenuButtonNotificationsProvider {
 public:
  std::string ButtonTitle() const override;
  bool HasNotifications() override;
  bool IsLocked(std::string& message, std::string& requirement) override;

 protected:
  void OnInit() override;

 private:
  void HandleLevelComplete(const CompleteLevelCommand& command);

  Ref<InventoryManager> inventoryManager_;
};

/// A badge until the contracts list has been seen since the last generation or change.
class ContractsButtonNotificationsProvider final : public MainMenuButtonNotificationsProvider {
 public:
  static constexpr const char* CONTRACTS_VIEWED_KEY = "CONTRACTS_VIEWED";

  std::string ButtonTitle() const override;
  bool HasNotifications() override;
  bool IsLocked(std::string& message, std::string& requirement) override;

 protected:
  void OnInit() override;

 private:
  void HandleContractsChanged();
};

/// A badge when the income bag is nearly full, or when build money waits for something to build.
class CityBuilderButtonNotificationsProvider final : public MainMenuButtonNotificationsProvider {
 public:
  std::string ButtonTitle() const override;
  bool HasNotifications() override;
  bool IsLocked(std::string& message, std::string& requirement) override;

 protected:
  void OnInit() override;

 private:
  std::shared_ptr<MoneySharedModel> moneyModel_;
  /// Filled afresh by every lock check, which the badge check follows.
  std::unique_ptr<CityBuilderModel> model_;
};

/// Daily contracts open once the main settings' requirement of campaign levels is complete, never
/// in A/B test 8. `requirement` is that count.
bool CheckContractsUnlocked(Context& context, int32_t& requirement);

}  // namespace zavudu
