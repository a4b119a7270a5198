/*
 * Builds a real shop template in an offscreen scene, binds a daily item to it and follows one
 * purchase from start to finish: price out of reach, price met, bought and waiting, wait over. The
 * fixture prepares components, resources, clock and content in that order, and the test then makes
 * the widget on the template's "Slot" object. Expectations read the scene objects by path, so
 * renaming a node in the template breaks them.
 */
#include <cstdlib>

#include "content/localisation/load_locale_deploy_task.h"
#include "content/localisation/localisation.h"
#include "engine/backend/offscreen_display.h"
#include "engine/files/files.h"
#include "engine/scene/component_catalog.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/ui_image.h"
#include "foundation/text/format.h"
#include "foundation/time/duration_text.h"
#include "foundation/time/time_utils.h"
#include "shop/register_shop.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop_test.h"
#include "ui/framework/register_ui_framework.h"

// The shop's widget templates as the data folder has them, bound to content and drawn on a
// phone-sized screen. With ZAVUDU_SHOTS naming a folder, the pictures are kept there.

namespace zavudu::testing {
namespace {

// The price row leads to money batch 1, whose element asks for 5 of money 3; the bonus row grants
// 500 of money 2. The timer row makes the option wait for the next day after a purchase.
constexpr std::string_view kDailyPack = R"({
  "money": [{"id": 2, "title": "Bucks"}, {"id": 3, "title": "Crystals"}],
  "bonus_element_type": [{"id": 1, "tech_title": "money", "group_on_receive": 1, "sort": 2}],
  "shop_items": [{"id": 5, "consumable": 1, "platforms": 3}],
  "money_batch": [{"id": 1}],
  "money_batch_element": [{"id": 1, "money_batch": 1, "money": 3, "amount": 5}],
  "shop_item_price": [{"id": 1, "shop_item": 5, "index": 0, "price": 1}],
  "shop_item_timer": [{"id": 1, "shop_item": 5, "index": 0, "till_reset": 1}],
  "bonus": [{"id": 1}],
  "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 500}],
  "shop_item_bonuses": [{"id": 1, "shop_item": 5, "bonus": 1, "index": 0}],
  "shop_item_label_types": [{"id": 1}],
  "shop_item_label": [{"id": 1, "shop_item": 5, "shop_item_label_type": 1, "text": "Daily pack"}],
  "lang_texts": {"UI_Shop_Buy": "BUY", "UI_Shop_Free": "FREE", "UI_Shop_Get": "GET"}})";

class ShopWidgetLook : public ShopTest {
 protected:
  ShopWidgetLook() {
    // Template files name their components by text, such as "Canvas" below, so the types are
    // registered before a template is instantiated.
    auto& catalog = engine::Get<engine::ComponentCatalog>();
    RegisterUiFrameworkComponents(catalog);
    RegisterShopViews(catalog);
    WriteResourcesFrom(ZAVUDU_DATA_FOLDER "/resources");
    WriteResource("ShopPreview.object.json", R"({"name": "Preview", "components": {"Canvas": {}},
      "children": [{"include": "ui/theme/backdrop"},
                   {"name": "Slot", "include": "ui/shop/coins_pack"}]})");
    // Sets the clock to 5400 seconds, an hour and a half, before a day boundary, which is the wait
    // the timer has to show after the purchase.
    SetNow(20'000 * TimeUtils::SECONDS_IN_ONE_DAY - 5400);
    StartShopContent(kDailyPack);
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
  }
  ~ShopWidgetLook() override {
    // The test body makes the widget, so it can still be null here.
    if (widget_) widget_->Dispose();
    Localisation::SetGetter({});
  }

  void Draw() {
    Step();
    // The capture runs even when no folder is named, so drawing is exercised on an ordinary run
    // too.
    const engine::Image picture = display_.Capture();
    if (const char* folder = std::getenv("ZAVUDU_SHOTS")) {
      const char* test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
      // The counter keeps pictures of one test apart: its first Draw ends in "-1.png", the second
      // in "-2.png".
      engine::WriteFileAtomically(Format("{0}/{1}-{2}.png", folder, test, ++shots_),
                                  picture.ToPng());
    }
  }

  engine::OffscreenDisplay display_{{540, 960}};
  std::unique_ptr<ShopWidgetConstructor> widget_;
  int shots_ = 0;
};

TEST_F(ShopWidgetLook, TheDailyPackShowsItsRewardPriceAndWait) {
  engine::SceneObject& preview =
      engine::Instantiate(*engine::Resources().Load<engine::Template>("ShopPreview"));
  ShopWidgetHierarchy& view = *preview.Find("Slot")->GetComponent<ShopWidgetHierarchy>();
  widget_ = std::make_unique<ShopWidgetConstructor>(ContentTest::Store().Get<ShopItemsEntry>(5),
                                                    *permanent_, view);
  Draw();
  EXPECT_EQ(view.Object().Find("Reward/Label")->GetComponent<engine::Text>()->GetText(), "+500");
  engine::SceneObject& running = *view.Object().Find("Timer/Running");
  EXPECT_FALSE(running.ActiveSelf());
  // A price out of reach stands on a grey button, as one not available now.
  const engine::UiImage& button = *view.Object().Find("Buy")->GetComponent<engine::UiImage>();
  EXPECT_TRUE(button.GetMaterial()) << "without the crystals";

  Give(kCrystals, 5);
  Step();
  EXPECT_FALSE(button.GetMaterial()) << "with the crystals";
  // Raises the click event directly, with no pointer input involved.
  view.Object().Find("Buy")->GetComponent<engine::Button>()->Clicked.Raise();
  Draw();
  EXPECT_EQ(Balance(kBucks), 500);
  EXPECT_TRUE(running.ActiveSelf());
  EXPECT_EQ(running.Find("Label")->GetComponent<engine::Text>()->GetText(),
            TimeUtils::GetTimeLeft(5400, true));
  EXPECT_FALSE(view.Object().Find("Buy")->GetComponent<engine::CanvasGroup>()->Interactable());
  // The waiting button is drawn grey, as an unavailable one. When the wait is over it stays grey
  // while the crystals spent are still missing, and takes its own look back once they are there.
  EXPECT_TRUE(button.GetMaterial());
  // Exactly the boundary, 5400 seconds on, so no wait is left.
  SetNow(20'000 * TimeUtils::SECONDS_IN_ONE_DAY);
  Step(70);
  EXPECT_FALSE(running.ActiveSelf());
  EXPECT_TRUE(button.GetMaterial()) << "the wait over, without the crystals";
  Give(kCrystals, 5);
  Step();
  EXPECT_FALSE(button.GetMaterial()) << "the wait over, with the crystals";
  // The colour is checked as well as the material, since a tint left behind would also change the
  // look.
  EXPECT_EQ(button.GetColor(), engine::Color::White());
}

}  // namespace
}  // namespace zavudu::testing
