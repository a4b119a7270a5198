#pragma once

#include "core/events/reactive.h"
#include "engine/scene/component.h"
#include "foundation/time/date_time.h"

namespace zavudu {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct DeviceNotification {
  std::string title;
  std::string body;
  std::string largeIcon;
  std::string smallIcon;
  /// Local time.
  DateTime deliveryTime;
};

/// The device's local notifications: a component of the template "NotificationsManager".
class INotificationsManager {
 public:
  virtual ~INotificationsManager() = default;

  /// Sets `initialized` on a later frame.
  virtual void Initialize(bool requestPermission, const NotificationChannel& channel) = 0;
  virtual void Schedule(const DeviceNotification& notification) = 0;
  virtual void CancelAll() = 0;
  virtual void RequestPermission(float delaySeconds) = 0;

  Reactive<bool> initialized;
};

/// A configuration asset; see `ProjectConfigs`.
struct NotificationsSettings {
  void Fields(engine::FieldList& fields) {
    fields.Add("requestPermissionOnInitialize", requestPermissionOnInitialize);
  }

  bool requestPermissionOnInitialize = false;
};

/// Starts the manager that stands on the same object, with the game's one channel.
class NotificationsInitializer final : public engine::Component {
 private:
  void OnStart() override;
};

/// Shows nothing: it writes what it is given to the journal.
class DesktopNotificationsManager final : public engine::Component, public INotificationsManager {
 public:
  void Initialize(bool requestPermission, const NotificationChannel& channel) override;
  void Schedule(const DeviceNotification& notification) override;
  void CancelAll() override;
  void RequestPermission(float delaySeconds) override;

  const std::vector<DeviceNotification>& Pending() const { return pending_; }

 private:
  std::vector<DeviceNotification> pending_;
};

}  // namespace zavudu
