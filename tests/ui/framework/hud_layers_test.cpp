/*
 * Checks how HUD states set on several layers decide which elements are visible. UpdateHud puts a
 * state on a layer and Clear empties it; the highest filled layer then picks the elements, and
 * HudStateChanged carries the result in static fields. The last test records the hooks of a single
 * element through show, hide and disposal.
 */
#include "ui/framework/hud_state_changed.h"
#include "ui_framework_test.h"

namespace zavudu::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using HudLayers = UiFrameworkTest;

TEST_F(HudLayers, TheHighestNonEmptyLayerWinsAndTheNextTakesOverWhenItClears) {
  AddElement("SHOOTING");
  AddElement("SHOP", true);
  std::vector<int32_t> applied;
  level_->events.Subscribe<HudStateChanged>(this,
                                            [&] { applied.push_back(HudStateChanged::current); });

  ui_->UpdateHud(3, HudLayer::ByGameMode);
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING"));
  ui_->UpdateHud(12, HudLayer::ByWindow);
  EXPECT_THAT(Shown(), ElementsAre("SHOP"));
  EXPECT_EQ(HudStateChanged::statName, "Shop");
  // ByPlayerState ranks below ByWindow, so state 12 stays on screen, yet the event is raised
  // again; this is the second 12 in applied.
  ui_->UpdateHud(13, HudLayer::ByPlayerState);
  EXPECT_THAT(Shown(), ElementsAre("SHOP"));
  ui_->Clear(HudLayer::ByWindow);
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING", "SHOP"));
  ui_->Clear(HudLayer::ByPlayerState);
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING"));
  EXPECT_THAT(applied, ElementsAre(3, 12, 12, 13, 3));
  // Going back to state 3 leaves statName as it was, so it need not match current.
  EXPECT_EQ(HudStateChanged::statName, "Shop");

  // With every layer empty the screen stays as it was.
  ui_->Clear(HudLayer::ByGameMode);
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING"));
  EXPECT_EQ(applied.size(), 5u);
}

TEST_F(HudLayers, AStateWithoutARowHidesEverythingAndAnIdNobodyHasChangesNothing) {
  AddElement("SHOOTING");
  AddElement("SHOOTING");
  AddElement("OTHER", true);
  ui_->UpdateHud(3, HudLayer::ByGameMode);
  EXPECT_THAT(Shown(), ElementsAre("SHOOTING", "SHOOTING"));
  // Elements may share a name: both are shown, and the lookup returns the one added first.
  EXPECT_EQ(ui_->TryGetElement("SHOOTING"), elements_[0]);
  EXPECT_FALSE(ui_->TryGetElement("SHOP"));

  ui_->UpdateHud(99, HudLayer::ByDebug);
  EXPECT_EQ(HudStateChanged::current, 99);
  EXPECT_THAT(Shown(), IsEmpty());
}

/// Records its hooks.
class Recording final : public UIElementController {
 public:
  Recording(engine::SceneObject& object, std::vector<std::string>& calls)
      : UIElementController(object, "SHOOTING"), calls_(calls) {}

 protected:
  void OnInit() override { calls_.push_back("init"); }
  void OnEnable() override { calls_.push_back("enable"); }
  void OnDisable() override { calls_.push_back("disable"); }
  void OnUpdate() override { calls_.push_back("update"); }

 private:
  // Refers to the test's own vector, which has to outlive the element.
  std::vector<std::string>& calls_;
};

TEST_F(HudLayers, AnElementInitsOnceAtItsFirstShowAndUpdatesOnlyWhileShown) {
  std::vector<std::string> calls;
  engine::SceneObject& object = engine::SceneObject::Create("Shooting");
  const Ref<Recording> element = ui_->Add<Recording>(object, calls);
  Step();
  EXPECT_TRUE(element->IsActive());
  element->SetActive(false);
  EXPECT_FALSE(object.ActiveSelf());
  element->SetActive(true);
  element->SetActive(true);
  Step();
  ui_->Dispose();
  // SetActive(false) gives the first "disable" even though init has not run: the object was active
  // from the start, but the step before brought no update. The first SetActive(true) gives "init"
  // and "enable", the second nothing, the step "update" and Dispose the last "disable".
  EXPECT_THAT(calls, ElementsAre("disable", "init", "enable", "update", "disable"));
  EXPECT_FALSE(object.ActiveSelf());
  EXPECT_FALSE(element);
}

}  // namespace
}  // namespace zavudu::testing
