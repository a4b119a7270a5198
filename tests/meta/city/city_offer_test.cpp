/*
 * Drives the city's offer controller against a small view built from JSON and checks its countdown
 * and the visibility of its button. The rules lead from the building settings to offer 3 and on to
 * shop item 7 with its timer. The countdown is worked out from the purchase record in the shared
 * model and the test clock, while the button depends on a flag in local data. Each test creates
 * its own controller and disposes it before the fixture disposes the level context.
 */
#include "core/context/context.h"
#include "core/storage/local_data.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "meta/city/city_offer_controller.h"
#include "meta/city/register_city.h"
#include "model/schema/shop_models.h"
#include "shop/register_shop.h"
#include "support/rules/rules_test.h"

namespace zavudu::testing {
namespace {

constexpr int32_t kHour = 3600;

// The city's offer sells shop item 7, which may be bought again an hour after its last purchase.
class CityOfferTest : public RulesTest {
 protected:
  CityOfferTest() {
    LoadRules(R"(
      "shop_items": [{"id": 7}],
      "shop_item_timer": [{"id": 1, "shop_item": 7, "timer": 3600}],
      "offers": [{"id": 3, "shop_item": 7}],
      "zavudu_building_settings": [{"id": 1, "money_type": 4, "city_builder_offer": 3}])");
    SetNow(1000000);
    CreateUser();
    StartLocalData();
    // The components must be registered before the object is built, since the JSON names them by
    // type.
    RegisterCityComponents(engine::Get<engine::ComponentCatalog>(),
                           engine::Get<engine::BehaviourCatalog>());
    RegisterShopViews(engine::Get<engine::ComponentCatalog>());
    engine::SceneObject& root =
        engine::Instantiate(*engine::BuildObject(engine::DataNode::Parse(R"(
        {"name": "Offer", "components": {"UICityBuilderOfferHierarchy": {"button": "Button",
          "timer": "Timer"}},
         "children": [{"name": "Button", "components": {"UIOfferButtonHierarchy": {}}},
                      {"name": "Timer", "components": {"Text": {}}}]})",
                                                                         "test"),
                                                 engine::Resources()));
    view_ = root.GetComponent<UICityBuilderOfferHierarchy>();
    level_ = CreateLevelContext("Level");
  }
  ~CityOfferTest() override { level_->Dispose(); }

  void Bought(int32_t secondsAgo) {
    Edit([&] {
      // Removing the node first makes the next line create a new record instead of changing the
      // old one, so a controller that held on to the earlier record would show a stale time.
      Model().GetNodes<ShopItemSharedModel>().Remove("7");
      Model().GetOrAddNode<ShopItemSharedModel>("7")->SetLastPurchaseTimestamp(Now() - secondsAgo);
    });
  }

  Ref<UICityBuilderOfferHierarchy> view_;
  Ref<Context> level_;
};

TEST_F(CityOfferTest, TheCountdownFollowsTheRecordThatAPurchaseLeaves) {
  UICityBuilderOfferController offer(*view_, *level_);
  EXPECT_EQ(offer.GetTimeLeft(), 0) << "never bought";
  // Bought 3500 seconds ago with a timer of 3600, which leaves 100.
  Bought(kHour - 100);
  EXPECT_EQ(offer.GetTimeLeft(), 100);
  Bought(0);
  EXPECT_EQ(offer.GetTimeLeft(), kHour) << "the new record, not the one read before";
  // Two hours after the purchase the timer is an hour overdue, and the result stops at 0 instead
  // of going to -3600.
  SetNow(Now() + 2 * kHour);
  EXPECT_EQ(offer.GetTimeLeft(), 0);
  offer.Dispose();
}

TEST_F(CityOfferTest, TheButtonShowsForGoodOnceTheLastBrickIsSpentInAnAim) {
  UICityBuilderOfferController offer(*view_, *level_);
  EXPECT_FALSE(view_->Object().ActiveSelf()) << "never seen";
  offer.TryShowOffer();
  EXPECT_FALSE(view_->Object().ActiveSelf()) << "the player had no bricks when aiming began";
  // The key ends in the offer's id, 3, not in the shop item's, 7.
  EXPECT_EQ(offer.SeenValueKey(), "OFFER_SEEN_3");
  LocalData::SetValue(offer.SeenValueKey(), true);
  // Writing the flag alone doesn't touch the view; this call reads it and shows the button.
  offer.UpdateButtonState();
  EXPECT_TRUE(view_->Object().ActiveSelf());
  offer.Dispose();
}

}  // namespace
}  // namespace zavudu::testing
