/*
 * Exercises the bus that stands between a button's click and its handler. Register ties a button
 * to an id, and a click has to pass the locks before the handler runs and ElementInvoked is
 * raised; a refused click causes neither. The fixture records both sides, handled_ from the
 * handlers and announced_ from the event, so a test can compare them. Hold buttons and the log
 * line left by a window's button have tests of their own.
 */
#include "engine/ui/graphics/text.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/actions/actions_bus_controller.h"
#include "ui/framework/views.h"
#include "ui_framework_test.h"

namespace zavudu::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class ActionsBus : public UiFrameworkTest {
 protected:
  ActionsBus() {
    // An entry joins the id and the in-game id, as in "AIM_BUTTON 0".
    bus_->ElementInvoked.Subscribe(this, [this](const std::string& id, int32_t inGameId) {
      announced_.push_back(id + " " + std::to_string(inGameId));
    });
  }

  template <class T = engine::Button>
  T& MakeButton(const std::string& name) {
    return engine::SceneObject::Create(name).AddComponent<T>();
  }
  /// A button that notes its name when its handler runs.
  engine::Button& Register(const std::string& id, bool lockable = true, int32_t inGameId = 0) {
    engine::Button& button = MakeButton(id);
    bus_->Register(id, button, {this, [this, id] { handled_.push_back(id); }}, lockable, inGameId);
    return button;
  }

  // Member initialisers run before the constructor body, so the bus is there when the body
  // subscribes to it.
  Ref<ActionsBusController> bus_ = level_->GetSharedObject<ActionsBusController>();
  std::vector<std::string> handled_;
  std::vector<std::string> announced_;
};

TEST_F(ActionsBus, LockAllButRefusesOtherButtons) {
  engine::Button& aim = Register("AIM_BUTTON");
  engine::Button& common = Register("COMMON_BUTTON");
  bus_->LockAllBut("AIM_BUTTON");
  EXPECT_TRUE(bus_->Locked());
  aim.Clicked.Raise();
  common.Clicked.Raise();
  EXPECT_THAT(handled_, ElementsAre("AIM_BUTTON"));
  EXPECT_THAT(announced_, ElementsAre("AIM_BUTTON 0"));

  bus_->UnlockAll();
  common.Clicked.Raise();
  EXPECT_THAT(handled_, ElementsAre("AIM_BUTTON", "COMMON_BUTTON"));
  EXPECT_FALSE(bus_->Locked());
}

TEST_F(ActionsBus, LocksFollowTheirOrder) {
  struct Case {
    std::string name;
    std::function<void(ActionsBusController&, ActionsBusElement&)> lock;
    std::vector<std::string> passing;
  };
  // SetLocked(true, false) spares buttons registered as not lockable, here FREE, while a second
  // argument of true refuses them too. An exception made by LockAllBut holds under a later soft
  // lock, and with an in-game id it covers only the element that matches both.
  const std::vector<Case> cases = {
      {"soft lock", [](auto& bus, auto&) { bus.SetLocked(true, false); }, {"FREE"}},
      {"lockdown", [](auto& bus, auto&) { bus.SetLocked(true, true); }, {}},
      {"one element under a soft lock",
       [](auto& bus, auto& one) {
         bus.LockAllBut(one);
         bus.SetLocked(true, false);
       },
       {"COMMON_BUTTON", "FREE"}},
      {"in-game id", [](auto& bus, auto&) { bus.LockAllBut("SHOP", 3); }, {"FREE", "SHOP"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    handled_.clear();
    // The bus is shared by the cases, so its elements and both kinds of lock are reset before the
    // same ids are registered again.
    bus_->Clear();
    bus_->SetLocked(false, false);
    bus_->UnlockAll();
    engine::Button& common = Register("COMMON_BUTTON");
    engine::Button& free = Register("FREE", false);
    engine::Button& shopZero = Register("SHOP");
    engine::Button& shopThree = Register("SHOP", true, 3);
    each.lock(*bus_, *bus_->GetElement("COMMON_BUTTON"));
    for (engine::Button* button : {&common, &free, &shopZero}) button->Clicked.Raise();
    // Both shop buttons note the same SHOP, so the list must hold it once: had the one with
    // in-game id 0 passed as well, it would read FREE, SHOP, SHOP. The size check keeps the index
    // inside the shorter lists.
    if (each.passing.size() == 2 && each.passing[1] == "SHOP") shopThree.Clicked.Raise();
    EXPECT_EQ(handled_, each.passing);
  }
}

TEST_F(ActionsBus, AHoldButtonReleasesOnceEvenWhenItsPressWasRefused) {
  HoldButton& hold = MakeButton<HoldButton>("Aim");
  std::vector<std::string> calls;
  const Ref<ActionsBusHoldButton> element =
      bus_->RegisterHoldButton("AIM_BUTTON", hold, {this, [&] { calls.push_back("down"); }},
                               {this, [&] { calls.push_back("up"); }}, true, 0, true);
  bus_->SetLocked(true, false);
  // The lock refuses the press but lets the release through, so an action held when a lock arrives
  // can still end. The exit and the two ups together give a single "up" and one announcement.
  hold.OnButtonDown.Invoke();
  hold.OnButtonExit.Invoke();
  hold.OnButtonUp.Invoke();
  hold.OnButtonUp.Invoke();
  EXPECT_THAT(calls, ElementsAre("up"));
  EXPECT_THAT(announced_, ElementsAre("AIM_BUTTON 0"));

  // A disposed element can still describe itself through the reference, but the lookup by id no
  // longer finds it.
  element->Dispose();
  EXPECT_EQ(element->ToString(), "Disposed ActionsBusElement");
  EXPECT_THAT(bus_->GetElements("AIM_BUTTON"), IsEmpty());
}

// A window's common buttons journal the answer by the window's outermost view and the label the
// player read, or the button's name when it shows no text; a refused press and a button of its own
// id journal nothing.
TEST_F(ActionsBus, AWindowsButtonJournalsTheAnswerBeforeItsHandlerRuns) {
  engine::SceneObject& window = engine::SceneObject::Create("TownInvite");
  window.AddComponent<UIBaseHierarchy>();
  engine::SceneObject& frame = engine::SceneObject::Create("Frame", &window);
  frame.AddComponent<UIBaseHierarchy>();
  const auto button = [&](const std::string& name, const std::string& label) -> engine::Button& {
    engine::SceneObject& object = engine::SceneObject::Create(name, &frame);
    if (!label.empty())
      engine::SceneObject::Create("Label", &object).AddComponent<engine::Text>().SetText(label);
    return object.AddComponent<engine::Button>();
  };
  std::vector<std::string> journalled;
  const auto journal = [&](engine::Button& pressed, const char* id) {
    bus_->Register(id, pressed, {this, [&] {
                                   // The log is taken inside the handler, so a Window line found
                                   // here was written before the handler ran.
                                   for (const std::string& line : TakeLog())
                                     if (line.find("Window ") != std::string::npos)
                                       journalled.push_back(line);
                                 }});
  };
  engine::Button& accept = button("Accept", "To the town");
  engine::Button& back = button("Later", "Back");
  engine::Button& icon = button("Restart", "");
  engine::Button& gear = button("Gear", "Options");
  for (engine::Button* each : {&accept, &back, &icon}) journal(*each, UiElement::CommonButton);
  journal(gear, "SETTINGS_BUTTON");
  // Drops what the setup logged, so that the handlers see only lines caused by the clicks.
  TakeLog();

  for (engine::Button* each : {&accept, &back, &icon, &gear}) each->Clicked.Raise();
  bus_->SetLocked(true, false);
  back.Clicked.Raise();
  EXPECT_THAT(journalled, ElementsAre(HasSubstr("Window TownInvite: To the town"),
                                      HasSubstr("Window TownInvite: Back"),
                                      HasSubstr("Window TownInvite: Restart")));
  // The refused press runs no handler to collect its lines, so the log is checked directly.
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("Window "))));
}

}  // namespace
}  // namespace zavudu::testing
