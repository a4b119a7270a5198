/*
 * Plays rewarded ads on the desktop driver and checks the order of the events it raises. Each
 * handler adds a word to one trace string, so a single comparison covers which events came, in
 * what order and with what values. The fixture registers the placeholder view, writes its object
 * file, subscribes and only then calls Init, so that the first events are caught as well.
 */
#include "services/ads/desktop_ad_driver.h"

#include "engine/scene/component_catalog.h"
#include "engine/scene/scenes.h"
#include "foundation/text/format.h"
#include "services/ads/ad_placeholder_view.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

/// The desktop's mediation driver in "Permanent", with a placeholder written by the test.
class DesktopAdDriverTest : public CoreTest {
 protected:
  DesktopAdDriverTest() {
    // The object file below names this component, so the catalogue has to know it before an ad is
    // shown.
    engine::Get<engine::ComponentCatalog>().Add<AdPlaceholderView>();
    WriteResource("ads/placeholder.object.json", R"({"name": "Ad",
      "components": {"AdPlaceholderView": {"close": "Close", "progress": "Bar", "rewardNote": "Note"}},
      "children": [{"name": "Close", "components": {"Button": {}}},
                   {"name": "Bar", "components": {"Slider": {}}}, {"name": "Note"}]})");
    driver_ = permanent_->shared.Add<DesktopAdDriver>();
    IAdMediationSdk& sdk = *driver_;
    sdk.InitCompleted.Subscribe(this, [this] { trace_ += "init "; });
    sdk.AvailabilityChanged.Subscribe(
        this, [this](AdUnit unit, bool on) { trace_ += Format("{0}:{1} ", unit, on); });
    sdk.Opened.Subscribe(this, [this](AdUnit unit) { trace_ += Format("opened {0} ", unit); });
    sdk.Rewarded.Subscribe(this, [this] { trace_ += "rewarded "; });
    sdk.Closed.Subscribe(this, [this](AdUnit unit) { trace_ += Format("closed {0} ", unit); });
    sdk.ImpressionDataReady.Subscribe(this, [this](const AdImpression& impression) {
      trace_ += Format("paid {0} ", impression.revenue.value_or(0));
    });
    // Both units are asked for, but the trace after these steps holds an availability event for
    // Rewarded alone.
    driver_->Init("key", {AdUnit::Rewarded, AdUnit::Interstitial});
    Step(3);
  }

  // Returns the trace and empties it, so each check sees just the events since the last one.
  std::string TakeTrace() { return std::exchange(trace_, {}); }

  Ref<DesktopAdDriver> driver_;
  std::string trace_;
};

TEST_F(DesktopAdDriverTest, AWatchedAdRewardsAndAClosedOneDoesNot) {
  EXPECT_EQ(TakeTrace(), "init Rewarded:True ");
  EXPECT_TRUE(driver_->IsAvailable(AdUnit::Rewarded));

  driver_->Show(AdUnit::Rewarded);
  // Stops halfway through the closing stretch that follows the ad's full length.
  StepSeconds(DesktopAdDriver::kAdDuration + DesktopAdDriver::kEndSeconds / 2);
  // Full and with no X for a moment: a tap meant for the X as the ad ends lands on the ad.
  ASSERT_TRUE(driver_->IsShowing());
  const auto ending = engine::FindObject("Ad")->GetComponent<AdPlaceholderView>();
  EXPECT_FALSE(ending->close->Object().ActiveInHierarchy());
  EXPECT_EQ(ending->progress->Value(), 1);
  EXPECT_EQ(TakeTrace(), "opened Rewarded ");
  StepSeconds(DesktopAdDriver::kEndSeconds);
  // The reward comes before the closing, then the impression is reported, and last the unit is
  // available for the next ad.
  EXPECT_EQ(TakeTrace(), "rewarded closed Rewarded paid 0.01 Rewarded:True ");
  EXPECT_FALSE(driver_->IsShowing());

  driver_->Show(AdUnit::Rewarded);
  Step(2);
  const auto view = engine::FindObject("Ad")->GetComponent<AdPlaceholderView>();
  // Raises the click directly, two steps into the ad. The trace then lacks "rewarded", but the
  // impression is still paid and the unit becomes available again.
  view->close->Clicked.Raise();
  Step(3);
  EXPECT_EQ(TakeTrace(), "opened Rewarded closed Rewarded paid 0.01 Rewarded:True ");
}

}  // namespace
}  // namespace zavudu::testing
