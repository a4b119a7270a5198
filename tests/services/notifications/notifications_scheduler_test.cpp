/*
 * Checks when the scheduler hands notifications to the device, by reading back what the desktop
 * manager has pending. Adding or cancelling a row makes the scheduler work out the deliveries
 * again: it spaces them, moves night times to the morning, drops those that would come too late
 * and adds repeats. The outcome depends on the test clock and its time zone, which some tests
 * change between calls.
 */
#include "services/notifications/notifications_scheduler.h"

#include <gmock/gmock.h>

#include "content/store/content.h"
#include "engine/scene/component_catalog.h"
#include "foundation/text/format.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {
namespace {

/// The scheduler of "Permanent" over the desktop's notifications manager.
class NotificationsSchedulerTest : public TablesTest {
 protected:
  NotificationsSchedulerTest() {
    // The resource written next names its component by text, so the type has to be in the catalog
    // before the object is built.
    engine::Get<engine::ComponentCatalog>().Add<DesktopNotificationsManager>();
    WriteResource(
        "NotificationsManager.object.json",
        R"({"name": "Notifications", "components": {"DesktopNotificationsManager": {}}})");
    // The values that the expected times rest on are a spacing of 15 minutes, a grace of 60
    // minutes, and for row 3 a repeat time of 86400 seconds, one day.
    LoadContent(R"({
      "notifications": [{"id": 1, "tech_title": "a", "sort": 2, "title": "A"},
                        {"id": 2, "tech_title": "b", "sort": 1, "title": "B"},
                        {"id": 3, "tech_title": "c", "title": "C", "repeat_count": 3, "repeat_time": 86400}],
      "settings": [{"ref_id": 1, "id": "minNotificationDeliveryInterval", "value": "15"},
                   {"ref_id": 2, "id": "notificationExpireDelay", "value": "60"}]})");
    scheduler_ = permanent_->GetSharedObject<NotificationsScheduler>();
    scheduler_->content = permanent_->content;
  }

  /// What the device has pending, as "title@HH:mm day".
  std::string Pending() {
    std::string pending;
    // The cast holds because the resource written by the fixture gives the object this very
    // component.
    const auto& manager = static_cast<DesktopNotificationsManager&>(scheduler_->Manager());
    for (const DeviceNotification& each : manager.Pending()) {
      const DateTime& t = each.deliveryTime;
      // D2 pads to two digits, so nine o'clock reads 09. Each entry ends in a blank, and so do the
      // expected strings.
      pending += Format("{0}@{1:D2}:{2:D2} {3} ", each.title, t.Hour(), t.Minute(), t.Day());
    }
    return pending;
  }

  static DateTime At(int hour, int minute, int day = 10) {
    return DateTime(2027, 3, day, hour, minute);
  }

  Ref<NotificationsScheduler> scheduler_;
};

TEST_F(NotificationsSchedulerTest, NotificationsAreSpacedMovedToTheMorningAndDroppedWhenTooLate) {
  scheduler_->Add(1, At(10, 5), false);
  scheduler_->Add(2, At(10, 0), false);
  // A was due five minutes after B, closer than the 15 allowed, and moves to 10:15.
  EXPECT_EQ(Pending(), "B@10:00 10 A@10:15 10 ");

  // Adding a row again keeps its earlier delivery, so A is afterwards pending on both the 9th and
  // the 10th.
  scheduler_->Add(1, At(10, 0, 9), false);
  scheduler_->Add(2, At(3, 0), false);
  // 03:00 would be 09:00, past its hour of grace; equal times go by sort.
  EXPECT_EQ(Pending(), "A@10:00 9 B@10:00 10 A@10:15 10 ");
}

TEST_F(NotificationsSchedulerTest, RepeatsFollowDailyAndCancellingTheOnlyRowClearsTheDevice) {
  scheduler_->Add(3, At(12, 0), true);
  // A repeat count of 3 includes the first delivery.
  EXPECT_EQ(Pending(), "C@12:00 10 C@12:00 11 C@12:00 12 ");
  // The table has no row 9, so the call changes nothing.
  scheduler_->Add(9, At(12, 0), true);
  EXPECT_EQ(Pending(), "C@12:00 10 C@12:00 11 C@12:00 12 ");

  scheduler_->Cancel(3);
  EXPECT_EQ(Pending(), "");
}

// The device shows a notification once its time has come: a later change neither hands it over
// again nor lets it, as the first, push a night's reminder to the morning and past its grace.
TEST_F(NotificationsSchedulerTest, ANotificationWhoseTimeHasPassedIsNotHandedOverAgain) {
  // The dates below are chosen around this starting time of the test clock and must move with it.
  ASSERT_EQ(DateTime::Now(), DateTime(2025, 3, 3, 10, 0));
  scheduler_->Add(2, DateTime(2025, 3, 3, 11, 0), false);
  EXPECT_EQ(Pending(), "B@11:00 3 ");

  clock_.Advance(2 * 86400);
  scheduler_->Add(1, DateTime(2025, 3, 6, 3, 0), false);
  // As the first in the list A keeps its 03:00. Behind B it would move to 09:00, six hours late
  // against a grace of one, and be dropped.
  EXPECT_EQ(Pending(), "A@03:00 6 ");
  scheduler_->Cancel(1);
  EXPECT_EQ(Pending(), "");
}

TEST_F(NotificationsSchedulerTest, TheLogListsEachNotificationWithItsTimeAndZone) {
  NotificationsDeveloperSettings::logNotifications = true;
  clock_.SetUtcOffsetSeconds(-(5 * 3600 + 30 * 60));
  scheduler_->Add(2, At(9, 5), false);
  // The zone changes between the two calls. The second log entry lists B with the new offset and
  // the same clock time, so the zone is taken when the list is logged, not when B was added.
  clock_.SetUtcOffsetSeconds(3600);
  scheduler_->Add(1, At(15, 30, 11), false);
  // The switch is static and would stay on for later tests.
  NotificationsDeveloperSettings::logNotifications = false;

  const std::vector<std::string> log = TakeLog();
  EXPECT_THAT(log, ::testing::Contains(::testing::HasSubstr(
                       "Scheduled notifications:\n[2]B at Mar 10, 2027 09:05:00 AM GMT-05:30")));
  EXPECT_THAT(
      log, ::testing::Contains(::testing::HasSubstr("[2]B at Mar 10, 2027 09:05:00 AM GMT+01:00\n"
                                                    "[1]A at Mar 11, 2027 15:30:00 PM GMT+01:00")));
}

}  // namespace
}  // namespace zavudu::testing
