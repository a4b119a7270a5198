/*
 * Checks the timing of a countdown that shows 3, 2 and 1 for 0.75 seconds each and calls back at
 * 2.25 seconds. The fixture builds a small inactive object from inline JSON, binds the controller
 * to it and hands the controller to the level's UI manager. The tests step time and read the texts
 * and the scale from the object itself, while closed_ counts the callbacks.
 */
#include "engine/scene/component_catalog.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/text.h"
#include "support/rules/tables_test.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/battle/waves/ui_wave_countdown.h"
#include "ui/framework/elements/ui_manager.h"
#include "ui/framework/register_ui_framework.h"

namespace zavudu::testing {
namespace {

class WaveCountdown : public TablesTest {
 protected:
  WaveCountdown() {
    // Both component sets are registered before the template below is built, because its JSON
    // refers to components by name.
    RegisterUiFrameworkComponents(engine::Get<engine::ComponentCatalog>());
    RegisterUiBattleComponents(engine::Get<engine::ComponentCatalog>());
    LoadContent(R"({"ui_element": [{"id": 1, "tech_title": "WAVE_COUNTDOWN"}]})");
    level_ = CreateLevelContext();
    object_ = &engine::Instantiate(*engine::BuildObject(engine::DataNode::Parse(R"({
        "name": "Countdown", "active": false,
        "components": {"UIWaveCountdownHierarchy": {"waveText": "Wave", "waveNumber": "Number",
                       "incomingText": "Incoming", "timer": "Timer", "animatedRect": "Pulse"}},
        "children": [{"name": "Wave", "components": {"Text": {}}},
                     {"name": "Number", "components": {"Text": {}}},
                     {"name": "Incoming", "components": {"Text": {}}},
                     {"name": "Pulse", "children": [{"name": "Timer", "components": {"Text": {}}}]}]})",
                                                                                "test"),
                                                        engine::Resources()));
    // The hierarchy is bound while the fixture still owns the element; RegisterElement then takes
    // ownership, and countdown_ only refers to it.
    auto element = std::make_unique<UIWaveCountdownController>();
    EXPECT_TRUE(element->TryInitializeHierarchy(*object_));
    countdown_ = level_->GetSharedObject<UIManager>()
                     ->RegisterElement(std::move(element))
                     .As<UIWaveCountdownController>();
    countdown_->closeAction = {this, [this] { ++closed_; }};
  }

  std::string TextOf(const char* name) const {
    return object_->Find(name)->GetComponent<engine::Text>()->GetText();
  }
  float PulseScale() const { return object_->Find("Pulse")->LocalScale().x; }

  Ref<Context> level_;
  engine::SceneObject* object_ = nullptr;
  Ref<UIWaveCountdownController> countdown_;
  int closed_ = 0;
};

TEST_F(WaveCountdown, CountsThreeTwoOneAtThreeQuartersOfASecondEachThenCallsBackOnce) {
  countdown_->SetActive(true);
  // No language texts are loaded, so a label shows its key.
  EXPECT_EQ(TextOf("Wave"), "UI_Level_Wave");
  EXPECT_EQ(TextOf("Incoming"), "UI_WaveIncoming");
  EXPECT_EQ(TextOf("Number"), "1");
  // The steps add up to 0.70, 0.80, 1.45, 1.55 and 2.20 seconds, which puts a check on either side
  // of the changes at 0.75 and 1.50 and one just before the end at 2.25.
  const std::vector<std::pair<double, std::string>> marks = {
      {0.70, "3"}, {0.10, "2"}, {0.65, "2"}, {0.10, "1"}, {0.65, "1"}};
  for (const auto& [seconds, shown] : marks) {
    StepSeconds(seconds);
    EXPECT_EQ(TextOf("Timer"), shown);
    EXPECT_EQ(closed_, 0);
  }
  StepSeconds(0.1);
  EXPECT_EQ(TextOf("Timer"), "0");
  EXPECT_EQ(closed_, 1);
  EXPECT_FLOAT_EQ(PulseScale(), 1.2f);
  StepSeconds(3);
  EXPECT_EQ(closed_, 1);
}

TEST_F(WaveCountdown, HidingGoesOnAndAShowRestartsTheCountWithOneCallBack) {
  countdown_->SetActive(true);
  StepSeconds(1);
  countdown_->SetActive(false);
  // The hidden count reaches 1.6 seconds, past the change at 1.50, so the timer reads 1.
  StepSeconds(0.6);
  EXPECT_EQ(TextOf("Timer"), "1");
  countdown_->SetActive(true);
  EXPECT_EQ(TextOf("Timer"), "3");
  EXPECT_EQ(PulseScale(), 1);
  // The first count would have ended 0.65 seconds after the second show. No callback by 2.1
  // seconds means that the restart replaced it.
  StepSeconds(2.1);
  EXPECT_EQ(closed_, 0);
  StepSeconds(0.2);
  EXPECT_EQ(closed_, 1);
}

TEST_F(WaveCountdown, ADisposalStopsTheCountWithoutTheCallBack) {
  countdown_->SetActive(true);
  StepSeconds(1);
  countdown_->Dispose();
  StepSeconds(3);
  EXPECT_EQ(closed_, 0);
  EXPECT_EQ(TextOf("Timer"), "2");
}

}  // namespace
}  // namespace zavudu::testing
