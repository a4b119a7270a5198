/*
 * Feeds a `UIMoneyWidget` amounts, batches and text, and reads back what it did to a small
 * label-and-icon view built from a template. `Init` fills the label and sets the icon and the
 * widget's visibility, while `Amount` and `Money` keep what was last shown for the caller. Several
 * tests call `Init` twice on one widget, since what the first call hid is not always shown again
 * by the second.
 */
#include "meta/money/ui_money_widget.h"

#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"
#include "model/money/money_batch.h"
#include "support/rules/rules_test.h"
#include "ui/framework/register_ui_framework.h"
#include "ui/framework/views.h"

// A price display: the amount of a batch's last currency, a text price, and an empty price.

namespace zavudu::testing {
namespace {

constexpr int32_t kCrystals = 3;  // of the rules fixture

class UIMoneyWidgetTest : public RulesTest {
 protected:
  UIMoneyWidgetTest() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    LoadRules();
    level_ = CreateLevelContext();
    // The strings in `LabelIconHierarchy` name the two children, so they must match the children's
    // names for `Label` and `Icon` to be found.
    engine::SceneObject& price =
        engine::Instantiate(*engine::BuildObject(engine::DataNode::Parse(R"({"name": "Price",
          "components": {"RectTransform": {},
                         "LabelIconHierarchy": {"Label": "Label", "Icon": "Icon"}},
          "children": [{"name": "Label", "components": {"Text": {}}},
                       {"name": "Icon", "components": {"UiImage": {}}}]})",
                                                                         "test"),
                                                 engine::Resources()));
    view_ = price.GetComponent<LabelIconHierarchy>();
  }

  MoneyValue Crystals(int32_t amount) { return MoneyValue(kCrystals, amount); }
  // Reads the icon's own flag, so a hidden parent does not make the icon count as hidden.
  bool IconShown() const { return view_->Icon->Object().ActiveSelf(); }

  Ref<Context> level_;
  LabelIconHierarchy* view_ = nullptr;
};

TEST_F(UIMoneyWidgetTest, ShowsTheLastAmountAfterItsPrefix) {
  UIMoneyWidget widget(*view_, *level_, "+");
  MoneyBatch price;
  price.Add(Crystals(5));
  // Differs from the first entry in both currency and amount, so showing the first (+5) or the sum
  // (+45) would fail.
  price.Add(MoneyValue(2, 40));
  widget.Init(price);
  EXPECT_EQ(view_->Label->GetText(), "+40");
  EXPECT_EQ(widget.Amount, 40);
  ASSERT_TRUE(widget.Money);
  EXPECT_EQ(widget.Money->Id, 2);
  EXPECT_EQ(widget.IconRect(), &view_->Icon->Rectangle());
}

TEST_F(UIMoneyWidgetTest, AnEmptyPriceHidesTheWidgetUntilTheCallerShowsIt) {
  UIMoneyWidget widget(*view_, *level_);
  widget.Init(MoneyBatch());
  EXPECT_FALSE(view_->Object().ActiveSelf());
  // A new amount changes the label but does not undo the hiding, so a widget reused after an empty
  // price needs `SetActive(true)`.
  widget.Init(Crystals(25));
  EXPECT_FALSE(view_->Object().ActiveSelf());
  EXPECT_EQ(view_->Label->GetText(), "25");
  widget.SetActive(true);
  EXPECT_TRUE(view_->Object().ActiveSelf());
}

TEST_F(UIMoneyWidgetTest, ATextPriceHidesTheIconUntilTheNextAmount) {
  UIMoneyWidget widget(*view_, *level_);
  widget.Init(std::string("$1.99"));
  EXPECT_EQ(view_->Label->GetText(), "$1.99");
  EXPECT_FALSE(IconShown());
  // A text price has no currency, so callers must test `Money` before reading its `Id`.
  EXPECT_FALSE(widget.Money);
  widget.Init(Crystals(7));
  EXPECT_TRUE(IconShown());
  EXPECT_EQ(view_->Label->GetText(), "7");
}

}  // namespace
}  // namespace zavudu::testing
