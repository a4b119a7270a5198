/*
 * Builds a shop with one subscription item, puts a level context over it and checks which window
 * the windows manager has open. Start fixes the clock, the shop and the store's subscription
 * before the level exists, then registers the window and asks for the windows manager and the
 * subscription controller. The tests raise the claim button's event and compare the current window
 * and the balance, once with a reward that shows no icon and once with one whose flight the test
 * ends itself.
 */
#include "core/context/context.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "foundation/time/time_utils.h"
#include "gameplay/heroes/marlo_ads_controller.h"
#include "model/shop/shop_shared_helper.h"
#include "shop/subscriptions/ui_zavudu_subscription_rewards_window.h"
#include "shop/subscriptions/zavudu_subscription_controller.h"
#include "shop_test.h"
#include "ui/battle/money/money_events.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/windows/windows_manager.h"

// The pass's daily reward window over a level: it opens while a reward is due, and its claim
// button pays and closes it once the reward's icons have flown, or at once when nothing flies.

namespace zavudu::testing {
namespace {

using TimeUtils::SECONDS_IN_ONE_DAY;

// Has to match the shop item id written out in PassContent.
constexpr int32_t kPass = 9;

/// Shop item 9 is the pass; `daily` is what it gives each day.
std::string PassContent(std::string_view daily) {
  // The rows form a chain that has to stay whole: window 12 names hud state 31, whose one element
  // is the rewards window, and bonus 1 reaches item 9 through a row marked by_subscription.
  return std::string(R"(
    "shop_items": [{"id": 9, "subscription": 1, "platforms": 3}],
    "shop_item_label_types": [{"id": 1}],
    "shop_item_label": [{"id": 1, "shop_item": 9, "shop_item_label_type": 1, "text": "Pass"}],
    "bonus": [{"id": 1}],
    "bonus_elements": [)") +
         std::string(daily) + R"(],
    "shop_item_bonuses": [{"id": 1, "shop_item": 9, "bonus": 1, "by_subscription": 1}],
    "ui_element": [{"id": 1, "tech_title": "SUBSCRIPTION_REWARDS_WINDOW"}],
    "hud_state": [{"id": 31}],
    "hud_state_element": [{"id": 1, "hud_state": 31, "ui_element": 1}],
    "windows": [{"id": 12, "hud_state": 31}])";
}

class RewardsWindow : public ShopTest {
 protected:
  void Start(std::string_view daily) {
    // 20,000 whole days plus 3,600 seconds: one hour into a UTC day, so the tests do not start on
    // a day boundary.
    SetNow(20'000 * SECONDS_IN_ONE_DAY + 3600);
    StartShop(PassContent(daily));
    MarloPluginLoader().OnDeployLoaded(*permanent_);
    // No purchase command runs here, so what the store reports is what makes the pass active.
    Products().state.subscription =
        SubscriptionArgs{.purchaseDate = Now(), .expireDate = Now() + 30 * SECONDS_IN_ONE_DAY};
    level_ = CreateLevelContext();
    MakeView();
    auto window = std::make_unique<UIZavuduSubscriptionRewardsWindow>();
    ASSERT_TRUE(window->TryInitializeHierarchy(root_));
    window_ = level_->GetSharedObject<UIManager>()->RegisterElement(std::move(window));
    level_->GetSharedObject<WindowsManager>();
    level_->GetSharedObject<ZavuduSubscriptionController>();
  }

  // Builds by hand the parts that the window binds to, so it has to run before
  // TryInitializeHierarchy.
  void MakeView() {
    auto& view = root_.AddComponent<UIZavuduSubscriptionRewardsWindowHierarchy>();
    view_ = &view;
    view.title = &engine::SceneObject::Create("Title", &root_).AddComponent<engine::Text>();
    auto& slot = engine::SceneObject::Create("Slot", &root_).AddComponent<LabelIconHierarchy>();
    slot.Label = &slot.Object().AddComponent<engine::Text>();
    view.bonusSlots = {&slot};
    view.getButton = &engine::SceneObject::Create("Get", &root_).AddComponent<UILabeledButton>();
    view.getButton->Button = &view.getButton->Object().AddComponent<engine::Button>();
    root_.SetActive(false);
  }

  int32_t CurrentWindow() { return level_->GetSharedObject<WindowsManager>()->CurrentWindow(); }
  // Raises the event itself instead of sending a touch, so no hit test takes part.
  void Claim() { view_->getButton->Button->Clicked.Raise(); }

  engine::SceneObject& root_ = engine::SceneObject::Create("Rewards");
  Ref<Context> level_;
  Ref<UIElementController> window_;
  UIZavuduSubscriptionRewardsWindowHierarchy* view_ = nullptr;
};

TEST_F(RewardsWindow, ARewardWithNothingToFlyClosesTheWindowAtOnce) {
  // Switching the ads off shows in no slot, so no icon flies.
  Start(R"({"id": 1, "bonus": 1, "type": 4, "value": 1})");
  ASSERT_EQ(CurrentWindow(), 12);
  EXPECT_EQ(view_->title->GetText(), "Pass");
  EXPECT_FALSE(view_->bonusSlots[0]->Object().ActiveSelf());
  Claim();
  EXPECT_EQ(CurrentWindow(), 0);
  EXPECT_FALSE(ShopSharedHelper::CanClaimSubscriptionReward(Model(), kPass, Now()));
}

TEST_F(RewardsWindow, ACurrencyFliesToTheHeaderAndTheWindowClosesWhenItLands) {
  Start(R"({"id": 1, "bonus": 1, "type": 1, "object": 3, "value": 5})");
  // Nothing flies the icons here. The test keeps the callback that the event carries and calls it
  // later, as the landing would.
  Action landed;
  level_->events.Subscribe<FlyingIconsGlobalEvent>(
      Action(&root_, [&landed] { landed = FlyingIconsGlobalEvent::args.callback; }));
  EXPECT_EQ(view_->bonusSlots[0]->Label->GetText(), "+5");
  Claim();
  // The 5 crystals are paid at the claim. Only the closing waits for the landing, with the button
  // disabled meanwhile.
  EXPECT_EQ(Balance(kCrystals), 5);
  EXPECT_EQ(CurrentWindow(), 12);
  EXPECT_FALSE(view_->getButton->Button->Interactable());
  landed();
  EXPECT_EQ(CurrentWindow(), 0);

  // Not again today, also at the next level load.
  level_->Dispose();
  level_ = CreateLevelContext();
  level_->GetSharedObject<WindowsManager>();
  level_->GetSharedObject<ZavuduSubscriptionController>();
  EXPECT_EQ(CurrentWindow(), 0);
}

}  // namespace
}  // namespace zavudu::testing
