/*
 * Starts the ad plugin in a test core, with its settings in a written resource and the desktop
 * driver registered as the mediation SDK. The journal then shows which consent reached the driver.
 * One test goes through two starts, so the second finds the consent accepted in between.
 */
#include "services/ads/iron_source_plugin_controller.h"

#include "engine/files/journal.h"
#include "services/ads/desktop_ad_driver.h"
#include "support/core/core_test.h"
#include "ui/framework/consent/gdpr_controller.h"

namespace zavudu::testing {
namespace {

class IronSourcePluginControllerTest : public CoreTest {
 protected:
  IronSourcePluginControllerTest() {
    WriteResource("IronSourceSettings.json",
                  R"({"AndroidAppId": "secret-android", "IosAppId": "secret-ios"})");
  }

  Ref<IronSourcePluginController> Start() {
    StartLocalData();
    permanent_->shared.AddAlias<DesktopAdDriver, IAdMediationSdk>();
    const auto plugin = permanent_->shared.Add<IronSourcePluginController>();
    Step(3);
    return plugin;
  }
};

TEST_F(IronSourcePluginControllerTest, TheStoredConsentIsPassedAndTheKeyIsNeverLogged) {
  EXPECT_TRUE(Start()->IsInitialized());
  EXPECT_THAT(engine::Get<engine::Journal>().Read(), ::testing::HasSubstr("no consent"));

  GDPRController::SetAccepted();
  RestartCore();
  Start();
  EXPECT_THAT(engine::Get<engine::Journal>().Read(), ::testing::HasSubstr("consent given"));
  // Both app ids contain "secret", so this one substring catches the key of either platform.
  for (const std::string& line : TakeLog()) {
    EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("secret"))) << line;
  }
}

}  // namespace
}  // namespace zavudu::testing
