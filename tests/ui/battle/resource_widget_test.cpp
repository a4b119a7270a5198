/*
 * Checks how a money widget moves its label to the player's amount: counting over time, jumping at
 * once, showing a maximum and holding part of the amount back. The tests follow one pattern:
 * SetMoney changes the model, Update asks the widget for a new count with a duration and an
 * offset, and Step or StepSeconds moves the clock on. CurrentValue gives the number reached so
 * far, and Label the text on the view.
 */
#include "ui/battle/money/resource_widget.h"

#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "model/money/money_shared_helper.h"
#include "support/rules/rules_test.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/register_ui_framework.h"

// A money widget counting towards the player's amount under the stepped clock.

namespace zavudu::testing {
namespace {

constexpr int32_t kBucks = 2;

class ResourceWidget : public RulesTest {
 protected:
  ResourceWidget() {
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    LoadRules();
    CreateUser();
    level_ = CreateLevelContext();
    view_ = &engine::Instantiate(
        *engine::BuildObject(engine::DataNode::Parse(R"({"name": "Widget", "components": {
          "RectTransform": {}, "ResourceWidgetHierarchy": {"content": "Content", "ValueLabel": "Content/Value"}},
          "children": [{"name": "Content", "components": {"RectTransform": {}},
                        "children": [{"name": "Value", "components": {"RectTransform": {}, "Text": {}}}]}]})",
                                                     "test"),
                             engine::Resources()));
    // The amount is set before the widget exists and read by UpdateState below, so each test
    // starts from a settled 0.
    SetMoney(0);
    widget_ = std::make_unique<ResourceWidgetController>(
        *view_->GetComponent<ResourceWidgetHierarchy>(), *level_, ContentLink<MoneyEntry>(kBucks));
    widget_->UpdateState();
  }
  // A destructor's body runs before the members are destroyed, so the widget is disposed of while
  // its level context is still there.
  ~ResourceWidget() override { widget_->Dispose(); }

  void SetMoney(int32_t value) {
    Edit([&] { MoneySharedHelper::GetOrAddMoneyModel(Model(), kBucks)->SetValue(value); });
  }
  std::string Label() {
    return view_->Find("Content/Value")->GetComponent<engine::Text>()->GetText();
  }

  Ref<Context> level_;
  engine::SceneObject* view_ = nullptr;
  std::unique_ptr<ResourceWidgetController> widget_;
};

// Two requests fall in one frame, one of a second and one of no time. The longer wins: after half
// a second the value is still between 0 and 100, and after 1.1 seconds it is there. If the last
// request won, it would be 100 at once.
TEST_F(ResourceWidget, RequestsOfOneFrameCountOverTheLongestDuration) {
  SetMoney(100);
  widget_->Update(1, 0);
  widget_->Update(0, 0);
  Step();
  StepSeconds(0.5);
  EXPECT_GT(widget_->CurrentValue(), 0);
  EXPECT_LT(widget_->CurrentValue(), 100);
  StepSeconds(0.6);
  EXPECT_EQ(widget_->CurrentValue(), 100);
  EXPECT_EQ(Label(), "100");
}

TEST_F(ResourceWidget, AValueShownAtOnceStopsTheRunningCount) {
  SetMoney(100);
  widget_->Update(1, 0);
  StepSeconds(0.3);
  // The count to 100 is 0.3 seconds into its second when a request without duration comes in a
  // later frame. The value jumps to 40, and the two seconds of waiting show that the old count
  // does not go on.
  SetMoney(40);
  widget_->Update(0, 0);
  Step();
  EXPECT_EQ(widget_->CurrentValue(), 40);
  StepSeconds(2);
  EXPECT_EQ(widget_->CurrentValue(), 40);
  EXPECT_EQ(Label(), "40");
}

TEST_F(ResourceWidget, AMaximumShowsTheFractionRedAtZero) {
  SetMoney(1);
  widget_->Update(0, 0);
  Step();
  EXPECT_EQ(Label(), "1");
  // A maximum given to a widget whose amount stands shows at once.
  widget_->SetMax(20);
  EXPECT_EQ(Label(), "1/20");
  SetMoney(0);
  widget_->Update(0, 0);
  Step();
  const engine::Text& label = *view_->Find("Content/Value")->GetComponent<engine::Text>();
  EXPECT_EQ(label.GetText(), "0/20");
  EXPECT_EQ(label.GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(ResourceWidget, AnUnchangedAmountAsksForNothingAndOffsetsHoldTheCountBack) {
  // The amount is still 0, so even a request with a duration leaves the value where it is.
  widget_->Update(1, 0);
  StepSeconds(1.5);
  EXPECT_EQ(widget_->CurrentValue(), 0);
  SetMoney(30);
  // The offset is taken off the amount: 30 - 10 shows 20. In the next case 20 - 75 would be -55,
  // which is held at 0.
  widget_->Update(0, 10);
  Step();
  EXPECT_EQ(widget_->CurrentValue(), 20);
  // Coins held back and then partly spent elsewhere show as none, never fewer.
  SetMoney(20);
  widget_->Update(0, 75);
  Step();
  EXPECT_EQ(widget_->CurrentValue(), 0);
  EXPECT_EQ(Label(), "0");
}

}  // namespace
}  // namespace zavudu::testing
