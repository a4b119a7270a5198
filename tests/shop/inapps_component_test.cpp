#include <memory>
#include <vector>

#include "content/localisation/load_locale_deploy_task.h"
#include "content/localisation/localisation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "model/schema/user_models.h"
#include "shop/store/shop_constructor_inapps_component.h"
#include "shop/widgets/shop_widget_constructor.h"
#include "shop_test.h"

namespace zavudu::testing {
namespace {

/// Item 5 sells 100 bucks in the store by option 0: through in-app 1 after three wins, else
/// through in-app 2. Option 1 has no in-app row.
constexpr std::string_view kStoreItem = R"(
  "condition_types": [{"id": 1, "key_id": "lvlscmpltd", "comparison_type": 1}],
  "conditional_objects": [{"id": 1}],
  "conditions": [{"id": 1, "conditional_object_id": 1, "condition_type": 1, "status": 3}],
  "shop_items": [{"id": 5, "consumable": 1, "platforms": 3}],
  "inapps": [{"id": 1}, {"id": 2}],
  "shop_item_inapps": [{"id": 1, "shop_item": 5, "index": 0, "inapp": 1, "condition": 1},
                       {"id": 2, "shop_item": 5, "index": 0, "inapp": 2}],
  "bonus": [{"id": 1}],
  "bonus_elements": [{"id": 1, "bonus": 1, "type": 1, "object": 2, "value": 100}],
  "shop_item_bonuses": [{"id": 1, "shop_item": 5, "bonus": 1, "index": 0}],
  "lang_texts": {"UI_Store_Unavailable": "Not available"})";

class InappsComponent : public ShopTest {
 protected:
  InappsComponent() {
    StartShop(kStoreItem);
    // The getter is static, so the destructor clears it again. Without it the "Not available" text
    // from `lang_texts` would not be looked up in the loaded rules.
    Localisation::SetGetter(
        Localisation::Translate::Unowned(&LoadLocaleDeployTask::LocalisationGetter));
    root_.AddComponent<ShopWidgetHierarchy>();
    for (int32_t index : {0, 1}) {
      auto& view = engine::SceneObject::Create("Option", &root_);
      auto& button = view.AddComponent<UILabeledButton>();
      button.Button = &view.AddComponent<engine::Button>();
      button.Label = &view.AddComponent<engine::Text>();
      auto& option = view.AddComponent<ShopConstructorInappHierarchy>();
      // The index ties a view to the `shop_item_inapps` rows with the same `index`. No row has
      // index 1, so the second view has nothing to sell.
      option.index = index;
      option.button = &button;
      views_.push_back(&option);
    }
    // Keyed by in-app id. The prices differ, so the label alone tells which in-app was chosen.
    Products().state.products[1] = {"$1.99", 1.99, "USD"};
    Products().state.products[2] = {"$2.99", 2.99, "USD"};
  }
  ~InappsComponent() override {
    // The widget may be missing here, as the last test disposes and resets its own.
    if (widget_) widget_->Dispose();
    Localisation::SetGetter({});
  }

  // Call it after the store's state is set. An earlier widget has to be disposed first, since the
  // new one is built over the same views.
  void MakeWidget() {
    widget_ = std::make_unique<ShopWidgetConstructor>(Store().Get<ShopItemsEntry>(5), *permanent_,
                                                      *root_.GetComponent<ShopWidgetHierarchy>());
    auto* inapps = widget_->TryGetComponent<ShopConstructorInappsComponent>();
    // Records the option's index, not the in-app id: buying in-app 2 through option 0 adds a 0.
    purchase_ =
        inapps->SubscribeOnPurchase({this, [this](IShopConstructorPurchaseComponent&,
                                                  int32_t index) { purchases_.push_back(index); }});
  }
  UILabeledButton& Button(int32_t index) { return *views_.at(index)->button; }
  std::string Label(int32_t index) { return Button(index).Label->GetText(); }

  engine::SceneObject& root_ = engine::SceneObject::Create("Widget");
  std::vector<ShopConstructorInappHierarchy*> views_;
  std::unique_ptr<ShopWidgetConstructor> widget_;
  Subscription purchase_;
  std::vector<int32_t> purchases_;
};

// The player has no wins, so the first row, which needs three, is passed over and the second sells
// in-app 2 for $2.99. Option 1 is hidden instead of locked.
TEST_F(InappsComponent, AnOptionIsSoldAtTheStoresPriceOfItsFirstRowWhoseConditionHolds) {
  MakeWidget();
  EXPECT_EQ(Label(0), "$2.99");
  EXPECT_TRUE(Button(0).Button->Interactable());
  EXPECT_FALSE(views_[1]->Object().ActiveSelf());

  // Nothing is granted before the store answers, and a second press asks nothing more.
  Button(0).Button->Clicked.Raise();
  Button(0).Button->Clicked.Raise();
  // Two presses leave a single request, because the button is locked while the store has yet to
  // answer.
  EXPECT_EQ(Products().asked, std::vector<int32_t>{2});
  EXPECT_FALSE(Button(0).Button->Interactable());
  EXPECT_EQ(Balance(kBucks), 0);

  Products().Answer(true);
  EXPECT_EQ(Balance(kBucks), 100);
  EXPECT_EQ(Model().GetNode<UserSharedModel>()->IapIndex(), 1);
  EXPECT_EQ(purchases_, std::vector<int32_t>{0});
  EXPECT_TRUE(Button(0).Button->Interactable());
}

// In the first turn the store is not ready and lacks product 2; in the second it is ready and only
// the product is missing. In-app 1 stays known throughout, so its $1.99 must not be offered in
// place of the missing one.
TEST_F(InappsComponent, AStoreThatIsNotReadyOrDoesNotKnowTheProductLocksTheButton) {
  for (const bool ready : {false, true}) {
    Products().state.ready = ready;
    Products().state.products.erase(2);
    MakeWidget();
    EXPECT_EQ(Label(0), "Not available") << ready;
    EXPECT_FALSE(Button(0).Button->Interactable()) << ready;
    Button(0).Button->Clicked.Raise();
    EXPECT_TRUE(Products().asked.empty()) << ready;
    // Disposed and reset, so the next turn starts on free views and the fixture's destructor does
    // not dispose it again.
    widget_->Dispose();
    widget_.reset();
  }
}

}  // namespace
}  // namespace zavudu::testing
