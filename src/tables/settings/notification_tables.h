#pragma once

#include <optional>
#include <string>

#include "content/settings/settings_item.h"
#include "tables/row_types.h"

namespace zavudu {

/// A local notification.
struct NotificationsEntry : ContentItem {
  static const TableSchema& Schema();

  std::string Body() const { return GetLocale("body"); }
  std::optional<std::string> TryGetBody() const { return TryGetLocale("body"); }

  std::string IconBig;
  std::string IconSmall;
  /// Deliveries in all; there is always at least one.
  int32_t RepeatCount = 0;
  /// Seconds between deliveries.
  int32_t RepeatTime = 0;
  /// Seconds until the first delivery.
  int32_t ScheduleTime = 0;
  int32_t Sort = 0;
  std::string TechTitle;
};

/// In minutes.
struct NotificationsSettingsEntry : SettingsItem {
  void Deserialize() override {
    minNotificationDeliveryInterval = TryGetInt("minNotificationDeliveryInterval", 15);
    notificationExpireDelay = TryGetInt("notificationExpireDelay", 60);
  }

  int32_t minNotificationDeliveryInterval = 0;
  int32_t notificationExpireDelay = 0;
};

}  // namespace zavudu
