/*
 * Drives the immediate-mode GUI through simulated taps, typing and scrolling. The fixture adds a
 * pass that declares the same controls anew each time, and the tests find these by their visible
 * text or name, act on them, then step so that a later pass can respond.
 */
#include "engine/gui/gui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "support/engine/engine_test.h"
#include "support/engine/touches.h"

namespace engine::testing {
namespace {

class GuiTest : public EngineTest {
 protected:
  GuiTest() {
    gui_.Pass.Add(this, [this] { gui_.Area({100, 100, 340, 300}, [this] { Fill(); }); });
    Step(2);
  }

  void Fill() {
    gui_.Row([this] {
      if (gui_.Button("<b>Add</b> gold")) ++presses_;
      amount_ = gui_.TextField("amount", amount_, {.width = 80});
      // Throws from inside the row, so the pass is cut off before the scroll area is reached.
      if (failing_) throw std::runtime_error("bad");
    });
    gui_.Scroll(20, [this] {
      for (int i = 0; i < 30; ++i) gui_.Label(std::to_string(i));
    });
  }

  Gui& gui_ = Get<Gui>();
  int presses_ = 0;
  std::string amount_ = "1";
  bool failing_ = false;
};

TEST_F(GuiTest, TakesTouchesAndTypingAheadOfTheCanvases) {
  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  // Adding 100 tells the two buttons apart in one counter: 1 means that only the GUI took the tap,
  // and 101 that the next one reached the canvas.
  canvas.AddComponent<Button>().Clicked.Add(this, [this] { presses_ += 100; });
  Tap(gui_.Find("Add gold").value().Center());
  EXPECT_EQ(presses_, 1);
  Tap(gui_.Find("amount").value().Center());
  Get<Input>().TypeText("2345678901234567890");
  Step(2);
  EXPECT_EQ(amount_, "12345678901234567890");
  Tap({5, 5});
  EXPECT_EQ(presses_, 101);
}

TEST_F(GuiTest, ScrollsAndSurvivesAFailingPass) {
  EXPECT_FALSE(gui_.Find("29"));
  failing_ = true;
  Step();
  EXPECT_EQ(TakeLoggedExceptions().size(), 1u);
  failing_ = false;
  Step(2);
  Get<Input>().MoveMouse(gui_.Find("2").value().Center());
  Get<Input>().Scroll(-50);
  Step(3);
  EXPECT_TRUE(gui_.Find("29"));
}

}  // namespace
}  // namespace engine::testing
