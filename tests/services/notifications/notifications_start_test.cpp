#include <gmock/gmock.h>

#include "core/storage/local_data.h"
#include "engine/files/journal.h"
#include "engine/scene/component_catalog.h"
#include "services/notifications/notifications_scheduler.h"
#include "services/notifications/zavudu_notifications_addon.h"
#include "support/rules/model_test.h"

namespace zavudu::testing {
namespace {

using ::testing::HasSubstr;

/// The start-up of the notifications over the desktop's manager, which reports itself initialised
/// a frame after it has been asked.
class NotificationsStartTest : public ModelTest {
 protected:
  NotificationsStartTest() {
    StartLocalData();
    engine::Get<engine::ComponentCatalog>().Add<DesktopNotificationsManager>();
    engine::Get<engine::ComponentCatalog>().Add<NotificationsInitializer>();
    WriteResource("NotificationsManager.object.json",
                  R"({"name": "Notifications", "components": {"DesktopNotificationsManager": {},
                                                             "NotificationsInitializer": {}}})");
    LoadContent(R"({"notifications": [{"id": 1, "tech_title": "come_back", "title": "Back",
                                      "schedule_time": 86400}]})");
  }

  size_t PendingCount() {
    const auto scheduler = permanent_->GetSharedObject<NotificationsScheduler>();
    return static_cast<DesktopNotificationsManager&>(scheduler->Manager()).Pending().size();
  }

  ZavuduNotificationsAddon addon_;
};

// The requester asks at once; the standing reminder waits for the device's manager, and the first
// start is then remembered.
TEST_F(NotificationsStartTest, TheRemindersWaitForTheDeviceManager) {
  addon_.Execute(*permanent_);
  addon_.OnDeployLoaded(*permanent_);
  EXPECT_TRUE(permanent_->shared.TryGet(typeid(ZavuduNotificationsPermissionRequester)));
  EXPECT_THAT(engine::Get<engine::Journal>().Read(), HasSubstr("request permission in 0 s"));
  EXPECT_EQ(PendingCount(), 0u);
  EXPECT_FALSE(LocalData::HasValue<DateTime>("FIRST_LAUNCH_DATE"));

  ASSERT_TRUE(StepUntil([this] { return PendingCount() == 1; }));
  EXPECT_TRUE(LocalData::HasValue<DateTime>("FIRST_LAUNCH_DATE"));
}

}  // namespace
}  // namespace zavudu::testing
