/*
 * Takes the place of a device's notification service by writing each request to the
 * "notifications" journal and keeping scheduled items in a list. `NotificationsInitializer` starts
 * the manager on its own object, and a routine then sets `initialized` a frame later for those who
 * wait on it.
 */
#include "services/notifications/notifications_manager.h"

#include "core/config/project_configs.h"
#include "engine/files/journal.h"
#include "engine/loop/routine.h"
#include "engine/scene/scene_object.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

void Note(const std::string& text) { engine::Get<engine::Journal>().Append("notifications", text); }

// Waiting a frame lets code that subscribes right after `Initialize` still see the change. The
// flag is a raw pointer, so its owner has to live until then.
engine::Routine SetNextFrame(Reactive<bool>* flag) {
  co_await engine::NextFrame();
  flag->Set(true);
}

}  // namespace

void NotificationsInitializer::OnStart() {
  const auto settings = ProjectConfigs::Get<NotificationsSettings>();
  const Ref<INotificationsManager> manager = Object().GetComponent<INotificationsManager>();
  // Without a settings asset the permission is not requested here.
  manager->Initialize(settings && settings->requestPermissionOnInitialize,
                      {"default_channel", "Default Channel", "Common game notifications"});
}

void DesktopNotificationsManager::Initialize(bool requestPermission,
                                             const NotificationChannel& channel) {
  Note("channel " + channel.id);
  if (requestPermission) RequestPermission(0);
  engine::StartRoutine(*this, SetNextFrame(&initialized));
}

void DesktopNotificationsManager::Schedule(const DeviceNotification& notification) {
  Note(Format("at {0}: {1} / {2}", notification.deliveryTime, notification.title,
              notification.body));
  pending_.push_back(notification);
}

void DesktopNotificationsManager::CancelAll() {
  Note("cancel all");
  pending_.clear();
}

void DesktopNotificationsManager::RequestPermission(float delaySeconds) {
  Note(Format("request permission in {0} s", delaySeconds));
}

}  // namespace zavudu
