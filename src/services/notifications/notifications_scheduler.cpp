/*
 * Keeps the list of coming reminders and rebuilds the device's whole schedule from it after each
 * `Add` or `Cancel`. `Reschedule` drops past entries, clears the device, sorts, spaces out and
 * hands over what is left. Each entry has two times: `initialDeliveryTime` stays as asked for and
 * decides order and expiry, while `notification.deliveryTime` is what `SpaceOut` moves and the
 * device receives.
 */
#include "services/notifications/notifications_scheduler.h"

#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "engine/loop/time.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "foundation/text/format.h"
#include "foundation/text/text_utils.h"

namespace zavudu {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

namespace {

/// "Mar 10, 2027 12:00:00 PM GMT+01:00", with the zone's present offset.
std::string LocalTimeText(DateTime time) {
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // In minutes, with the sign printed apart from the digits: -12600 seconds becomes -210, shown as
  // "GMT-03:30".
  const int offset = engine::time::UtcOffsetSeconds() / 60;
  return Format("{0} {1:D2}, {2} {3:D2}:{4:D2}:{5:D2} {6} GMT{7}{8:D2}:{9:D2}",
                kMonths[time.Month() - 1], time.Day(), time.Year(), time.Hour(), time.Minute(),
                time.Second(), time.Hour() < 12 ? "AM" : "PM", offset < 0 ? "-" : "+",
                std::abs(offset) / 60, std::abs(offset) % 60);
}

}  // namespace

std::string NotificationsScheduler::ScheduledNotification::ToString() const {
  return Format("[{0}]{1} at {2}", entry.Id(), notification.title,
                LocalTimeText(notification.deliveryTime));
}

void NotificationsScheduler::ScheduleNotification(int32_t id, int32_t delay) {
  // Before start-up has made "Permanent" there is no scheduler.
  const Ref<Context> permanent =
      Context::root ? Context::root->TryFindContext("Permanent") : nullptr;
  if (!permanent) return;
  permanent->GetSharedObject<NotificationsScheduler>()->Add(id, DateTime::Now() + seconds(delay),
                                                            false);
}

void NotificationsScheduler::SwitchLogNotifications() {
  NotificationsDeveloperSettings::logNotifications ^= true;
}

void NotificationsScheduler::Initialize() {
  engine::SceneObject& object =
      engine::Instantiate(*engine::Resources().Load<engine::Template>("NotificationsManager"));
  // The scheduler keeps using the manager on this object, so the object must survive a change of
  // scene; the disposable below destroys it.
  engine::MakePersistent(object);
  manager_ = object.GetComponent<INotificationsManager>();
  AddDisposable(Action(&object, &engine::SceneObject::Destroy));
}

void NotificationsScheduler::Add(ContentLink<NotificationsEntry> link) {
  if (link) Add(link, DateTime::Now() + seconds(link->ScheduleTime), true);
}

void NotificationsScheduler::Add(ContentLink<NotificationsEntry> link, DateTime deliveryTime,
                                 bool applyRepeat) {
  if (!link) return;
  // The count includes the first delivery, and zero or less still gives one. A `RepeatCount` of 3
  // with a `RepeatTime` of 86400 gives the delivery time, one day later and two days later.
  const int32_t count = applyRepeat ? std::max(1, link->RepeatCount) : 1;
  for (int32_t i = 0; i < count; ++i) {
    const DateTime time = deliveryTime + i * seconds(link->RepeatTime);
    scheduled_.push_back(
        {link,
         {TextUtils::ReplaceUnicodeCharacters(link->Title()),
          TextUtils::ReplaceUnicodeCharacters(link->Body()), link->IconBig, link->IconSmall, time},
         time});
  }
  Reschedule();
}

void NotificationsScheduler::Cancel(ContentLink<NotificationsEntry> link) {
  // Removes each repeat of the row, as they all carry the same id.
  std::erase_if(scheduled_, [&](const auto& each) { return each.entry.Id() == link.Id(); });
  Reschedule();
}

void NotificationsScheduler::Reschedule() {
  ForgetDelivered();
  // Comes before the check for an empty list, so that cancelling the last reminder also clears the
  // device. `SpaceOut` reads the front element and relies on that check.
  manager_->CancelAll();
  if (scheduled_.empty()) return;
  // The time asked for comes first and the row's `Sort` settles ties; entries equal in both keep
  // the order they were added in. Whoever comes earlier here gets the earlier slot in `SpaceOut`.
  std::ranges::stable_sort(scheduled_, {}, [](const ScheduledNotification& each) {
    return std::pair(each.initialDeliveryTime, each.entry->Sort);
  });
  SpaceOut();

  std::string log = "Scheduled notifications:";
  for (const ScheduledNotification& scheduled : scheduled_) {
    // In the editor the device gets nothing, but the list and the log are built the same way.
    if (!CompileConstants::EDITOR) manager_->Schedule(scheduled.notification);
    log += '\n' + scheduled.ToString();
  }
  if (NotificationsDeveloperSettings::logNotifications) Log::Info("{0}", log);
}

void NotificationsScheduler::ForgetDelivered() {
  const DateTime now = DateTime::Now();
  std::erase_if(scheduled_, [now](const ScheduledNotification& each) {
    // Tests the moved time, so a reminder pushed later than its initial time stays until the later
    // one has passed.
    return each.notification.deliveryTime < now;
  });
}

void NotificationsScheduler::SpaceOut() {
  constexpr hours kMorning(9);
  const auto store = content.lock();
  const auto settings = store ? store->TryGetSettings<NotificationsSettingsEntry>() : nullptr;
  // Both values are in minutes; the fallbacks apply when the content is gone or has no settings
  // block.
  const minutes interval(settings ? settings->minNotificationDeliveryInterval : 60);
  const minutes expiry(settings ? settings->notificationExpireDelay : 1440);

  std::vector<ScheduledNotification> kept = {scheduled_.front()};
  for (ScheduledNotification& each : std::span(scheduled_).subspan(1)) {
    DateTime& time = each.notification.deliveryTime;
    // Spacing goes first because it can cross midnight, and the morning limit must use the
    // resulting date. With an interval of 60, a reminder for 23:50 after one at 23:40 moves to
    // 00:40 and then to 09:00 that day.
    time = std::max(time, kept.back().notification.deliveryTime + interval);
    time = std::max(time, time.Date() + kMorning);
    // With an expiry of 1440 the 23:50 reminder above is kept, and with 480 it is dropped, as
    // 07:50 is before 09:00. A dropped one takes no slot: the next is spaced from the last kept.
    if (each.initialDeliveryTime + expiry > time) kept.push_back(each);
  }
  scheduled_ = std::move(kept);
}

}  // namespace zavudu
