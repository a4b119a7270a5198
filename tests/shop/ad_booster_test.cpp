/*
 * Tests the multiplier wheel on a rewarded-ad button: which multiplier a pointer angle selects,
 * how a click freezes the pointer and delays the ad, and which wheels are refused. The fixture
 * loads the rules, builds the button's view and a three-cell wheel by hand, and only then creates
 * TicketsRewardedButton over them. Each test picks a wheel by id through Setup, then turns the
 * pointer or lets time pass, and reads labels, the chosen multiplier or the number of ads asked
 * for.
 */
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/ads_game_controller.h"
#include "shop/ads/ad_booster_controller.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "shop_test.h"

namespace zavudu::testing {
namespace {

/// Wheel 1 waits 2 s before its ad and has cells x2, x3 and x5 of weights 1, 1 and 2; wheel 2
/// repeats a multiplier, wheel 3 has two cells, and wheel 4 weighs nothing.
constexpr std::string_view kBoosters = R"(
  "ad_boosters": [{"id": 1, "pointer_speed": 2, "ad_delay": 2}, {"id": 2, "pointer_speed": 2},
                  {"id": 3, "pointer_speed": 2}, {"id": 4, "pointer_speed": 2}],
  "ad_booster_cells": [{"id": 1, "ad_boosters": 1, "multiplier": 2, "weight": 1},
                       {"id": 2, "ad_boosters": 1, "multiplier": 3, "weight": 1},
                       {"id": 3, "ad_boosters": 1, "multiplier": 5, "weight": 2},
                       {"id": 4, "ad_boosters": 2, "multiplier": 2, "weight": 1},
                       {"id": 5, "ad_boosters": 2, "multiplier": 2, "weight": 1},
                       {"id": 6, "ad_boosters": 2, "multiplier": 3, "weight": 1},
                       {"id": 7, "ad_boosters": 3, "multiplier": 2, "weight": 1},
                       {"id": 8, "ad_boosters": 3, "multiplier": 3, "weight": 1},
                       {"id": 9, "ad_boosters": 4, "multiplier": 2, "weight": 0},
                       {"id": 10, "ad_boosters": 4, "multiplier": 3, "weight": 0},
                       {"id": 11, "ad_boosters": 4, "multiplier": 5, "weight": 0}])";

/// An ad button with a wheel of three cells.
class AdBooster : public ShopTest {
 protected:
  AdBooster() {
    StartShop(kBoosters);
    view_.Button = &root_.AddComponent<engine::Button>();
    view_.Label = &root_.AddComponent<engine::Text>();
    auto& wheel = engine::SceneObject::Create("Wheel", &root_).AddComponent<AdBoosterHierarchy>();
    // The cells' labels are placed on a circle of this radius; the expected label position in the
    // first test uses the same 100.
    wheel.CircleRadius = 100;
    wheel.Pointer = &engine::SceneObject::Create("Pointer", &wheel.Object());
    // Three views match the three cells of wheel 1; wheel 3 has only two cells for them.
    for (int i = 0; i < 3; ++i) {
      auto& cell = engine::SceneObject::Create("Cell", &wheel.Object())
                       .AddComponent<AdBoosterCellHierarchy>();
      cell.Filler = &cell.Object().AddComponent<engine::UiImage>();
      cell.Label =
          &engine::SceneObject::Create("Label", &cell.Object()).AddComponent<engine::Text>();
      wheel.Cells.emplace_back(&cell);
    }
    view_.AdBooster = &wheel;
    button_ = std::make_unique<TicketsRewardedButton>(view_, *permanent_, Action(this, [] {}), "");
  }
  // Dispose has to bear a second call, because the click test disposes the button itself.
  ~AdBooster() override { button_->Dispose(); }

  // The reward is 10 bucks before the multiplier, so the button's label starts with "20 " while
  // the pointer is over an x2 cell.
  void Setup(int32_t booster) {
    button_->SetupBooster(Store().Get<AdBoostersEntry>(booster), MoneyBatch({{kBucks, 10}}));
  }
  /// The multiplier with the pointer that many degrees from the left end.
  int32_t At(float degrees) {
    // The angle is negated because the pointer turns clockwise, from 0 at the left end over the
    // top to 180 at the right end.
    view_.AdBooster->Pointer->SetLocalEuler({0, 0, -degrees});
    return button_->TryGetBoostModifier();
  }
  AdBoosterCellHierarchy& Cell(int i) { return *view_.AdBooster->Cells[i]; }

  // Must stay declared before `view_`, whose initialiser adds a component to this object; members
  // are initialised in the order of their declaration.
  engine::SceneObject& root_ = engine::SceneObject::Create("AdButton");
  TicketsRewardedButtonHierarchy& view_ = root_.AddComponent<TicketsRewardedButtonHierarchy>();
  std::unique_ptr<TicketsRewardedButton> button_;
};

// The half circle is shared out by weight: of a total of 4, weight 1 gets 180 * 1/4 = 45 degrees
// and weight 2 gets 90, so the borders lie at 45 and 90. Before Setup the wheel is hidden and the
// multiplier is 1, which leaves a reward as it is.
TEST_F(AdBooster, WeightsOneOneTwoGiveArcsOf45And45And90Degrees) {
  EXPECT_FALSE(view_.AdBooster->Object().ActiveSelf());
  EXPECT_EQ(button_->TryGetBoostModifier(), 1);
  Setup(1);
  EXPECT_TRUE(view_.AdBooster->Object().ActiveSelf());
  EXPECT_EQ(At(0), 2);
  // At a shared border the earlier cell wins.
  EXPECT_EQ(At(45), 2);
  EXPECT_EQ(At(46), 3);
  EXPECT_EQ(At(90), 3);
  EXPECT_EQ(At(91), 5);
  EXPECT_EQ(At(180), 5);
  EXPECT_EQ(Cell(0).Label->GetText(), "x2");
  EXPECT_EQ(Cell(2).Label->GetText(), "x5");
  // Each filler reaches from its cell's start to the right end, not just over its own arc: 1, then
  // 1 - 1/4 = 0.75, then 1 - 2/4 = 0.5. What shows of a cell is the part that the later ones leave
  // uncovered.
  EXPECT_FLOAT_EQ(Cell(0).Filler->FillAmount(), 1);
  EXPECT_FLOAT_EQ(Cell(1).Filler->FillAmount(), 0.75f);
  EXPECT_FLOAT_EQ(Cell(2).Filler->FillAmount(), 0.5f);
  // The middle cell's label sits at the top of the half circle.
  const engine::Vec2 top =
      engine::RectTransform::OfAuthored(Cell(1).Label->Object()).AnchoredPosition();
  // The second arc runs from 45 to 90 degrees, so its middle is at 67.5, and x is -100 *
  // cos(67.5°), about -38.3, left of the centre.
  EXPECT_NEAR(top.x, -100 * std::cos(67.5 * M_PI / 180), 0.01);
}

// Wheel 1 has a delay of 2 s, so the checks fall 1.5 s and 2.1 s after the click, on either side
// of it.
TEST_F(AdBooster, TheClickStopsThePointerAndTheAdFollowsTheDelayWhileTheButtonLives) {
  int ads = 0;
  permanent_->events.Subscribe<ShowAdsGlobalEvent>(this, [&ads] { ++ads; });
  Setup(1);
  StepSeconds(0.5);
  const float stopped = view_.AdBooster->Pointer->LocalEuler().z;
  EXPECT_NE(stopped, 0);
  // A quarter of the first sweep is still over the x2 cell.
  EXPECT_EQ(view_.Label->GetText().substr(0, 3), "20 ");
  view_.Button->Clicked.Raise();
  StepSeconds(1.5);
  EXPECT_EQ(ads, 0);
  // The pointer has kept its angle through the delay, so the multiplier under it at the click
  // still stands when the ad comes.
  EXPECT_EQ(view_.AdBooster->Pointer->LocalEuler().z, stopped);
  StepSeconds(0.6);
  EXPECT_EQ(ads, 1);

  // A button disposed during the delay shows no ad.
  view_.Button->Clicked.Raise();
  button_->Dispose();
  // Three seconds outlast the 2 s delay, so an ad still pending after Dispose would be counted by
  // now.
  StepSeconds(3);
  EXPECT_EQ(ads, 1);
}

// Wheel 2 has x2 twice, wheel 3 has a cell too few, and the weights of wheel 4 add up to 0, which
// leaves nothing to share the half circle by. Each of them stays hidden and raises a report that
// names its id.
TEST_F(AdBooster, ABrokenWheelIsReportedAndNotShown) {
  for (const int32_t booster : {2, 3, 4}) {
    SCOPED_TRACE(booster);
    Setup(booster);
    EXPECT_FALSE(view_.AdBooster->Object().ActiveSelf());
    // On wheel 1 the same 10 degrees would give x2; here 1 means that the reward is not
    // multiplied.
    EXPECT_EQ(At(10), 1);
    EXPECT_NE(TakeTitles().find("Ad booster " + std::to_string(booster)), std::string::npos);
  }
}

}  // namespace
}  // namespace zavudu::testing
