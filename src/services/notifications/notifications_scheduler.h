#pragma once

#include "core/context/context_instance.h"
#include "services/notifications/notifications_manager.h"
#include "tables/settings/notification_tables.h"

namespace zavudu {

struct NotificationsDeveloperSettings {
  static inline bool logNotifications = false;
};

/// The reminders of this run still to come. After each change the device gets the whole list anew:
/// in order of time, spaced apart, none but the first before 09:00, and without those moved too
/// far. A service of the root context. Times are local, and a link without a row is ignored.
class NotificationsScheduler final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Developer methods.
  static void ScheduleNotification(int32_t id, int32_t seconds);
  static void SwitchLogNotifications();

  /// After the row's own delay, with its repeats.
  void Add(ContentLink<NotificationsEntry> link);
  void Add(ContentLink<NotificationsEntry> link, DateTime deliveryTime, bool applyRepeat);
  void Cancel(ContentLink<NotificationsEntry> link);

  INotificationsManager& Manager() const { return *manager_; }
  /// True once the device's manager has started.
  Reactive<bool>& Loaded() const { return manager_->initialized; }

  /// Where the settings block is read from.
  std::weak_ptr<Content> content;

 protected:
  void Initialize() override;

 private:
  struct ScheduledNotification {
    /// "[3]Come back at Mar 10, 2027 12:00:00 PM GMT+01:00", at the current delivery time.
    std::string ToString() const;

    RowRef<NotificationsEntry> entry;
    DeviceNotification notification;
    DateTime initialDeliveryTime;
  };

  void Reschedule();
  /// Drops what the device has shown already, its time being past, so that the list never hands
  /// it over again: a device shows a notification whose time is past at once.
  void ForgetDelivered();
  void SpaceOut();

  Ref<INotificationsManager> manager_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace zavudu
