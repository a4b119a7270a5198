/*
 * Drives the debug console as a player would, by finding drawn text and tapping it. The fixture
 * sets up the root, the registered debug methods, a level with its button bus, an object for the
 * console to hide, and a panel with the window. Opening the console hides that object and locks
 * the bus, and closing it or destroying the panel must undo both. Release builds compile a single
 * test instead, which checks that none of this happens.
 */
#include <gtest/gtest.h>

#include "core/context/context.h"
#include "devtools/console/debug_method_caller_runtime_window.h"
#include "devtools/register_devtools.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "support/core/core_test.h"
#include "support/engine/touches.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu::testing {
namespace {

class RuntimeWindowTest : public CoreTest {
 protected:
  RuntimeWindowTest() {
    Context::root = *root_;
    RegisterDevtools(Registry());
    AddDebugMethod(
        Registry(), "Counter.Count", +[] { ++counted; });
    level_ = CreateLevelContext();
    bus_ = level_->shared.Add<ActionsBusController>();
    hidden_ = &engine::SceneObject::Create("Hud");
    engine::SceneObject& panel = engine::SceneObject::Create("DebugPanel");
    window_ = &panel.AddComponent<DebugMethodCallerRuntimeWindow>();
    window_->hideOnOpen = {hidden_};
    Step(2);
  }

  engine::Gui& Gui() { return engine::Get<engine::Gui>(); }

  // Steps after the tap, so that its effect is in place when the caller checks or looks for the
  // next text.
  void TapText(std::string_view text) {
    const std::optional<engine::Rect> place = Gui().Find(text);
    ASSERT_TRUE(place) << text;
    engine::testing::Tap(place->Center());
    Step(2);
  }

  // Reaches the field by the word "filter" drawn on the screen, so the console must be open first.
  void Filter(const std::string& text) {
    TapText("filter");
    engine::Get<engine::Input>().TypeText(text);
    Step(2);
  }

  // The unary plus turns the debug method's lambda into a plain function pointer, which can
  // capture nothing, so the count has to be static. It lives on between tests, and a test that
  // reads it must set it to zero first.
  static inline int counted = 0;
  Ref<Context> level_;
  Ref<ActionsBusController> bus_;
  Ref<engine::SceneObject> hidden_;
  Ref<DebugMethodCallerRuntimeWindow> window_;
};

#if ZAVUDU_RELEASE

// A release build has no console: the panel draws nothing and locks nothing.
TEST_F(RuntimeWindowTest, AReleaseBuildDrawsNoConsole) {
  EXPECT_FALSE(window_->Enabled());
  EXPECT_FALSE(Gui().Find("debug"));
  engine::testing::Tap({40, 1900});
  Step(2);
  EXPECT_FALSE(window_->Open());
  EXPECT_TRUE(hidden_->ActiveSelf());
  EXPECT_FALSE(bus_->Locked());
}

#else

TEST_F(RuntimeWindowTest, OpeningHidesTheHudAndLocksTheLevelsButtons) {
  TapText("debug");
  EXPECT_TRUE(window_->Open());
  EXPECT_FALSE(hidden_->ActiveSelf());
  EXPECT_TRUE(bus_->Locked());
  EXPECT_TRUE(Gui().Find("favorites"));
  TapText("debug");
  EXPECT_TRUE(hidden_->ActiveSelf());
  EXPECT_FALSE(bus_->Locked());
}

TEST_F(RuntimeWindowTest, RunsAMethodAndGoesOnAfterRefresh) {
  counted = 0;
  TapText("debug");
  Filter("count");
  TapText("Counter.Count");
  EXPECT_EQ(counted, 1);
  TapText("Refresh");
  Step(2);
  // Found again without typing the filter anew.
  TapText("Counter.Count");
  EXPECT_EQ(counted, 2);
}

TEST_F(RuntimeWindowTest, KillingThePanelFromItselfClosesIt) {
  TapText("debug");
  Filter("kill");
  TapText("Kill Debug Panel");
  Step(2);
  // The reference turns false once the component is destroyed. The kill runs from a button of the
  // very window it destroys.
  EXPECT_FALSE(window_);
  EXPECT_TRUE(hidden_->ActiveSelf());
  EXPECT_FALSE(bus_->Locked());
  EXPECT_FALSE(Gui().Find("debug"));
}

#endif

}  // namespace
}  // namespace zavudu::testing
