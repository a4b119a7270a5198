/*
 * Runs single game-state tasks as small behaviour trees and checks their effect on the context
 * stack, the black screen and the online lock. Run writes the JSON as a resource, puts a tree
 * beside a context holder on a new object and leaves it to the test to step the frames. The
 * remaining tests need no tree: they evaluate logic flags and look up HUD rows directly against
 * the permanent context and the loaded content.
 */
#include "content/store/content.h"
#include "core/versions/online_model.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/loop/time.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/raw_image.h"
#include "gameplay/states/context_holder_component.h"
#include "gameplay/states/context_states.h"
#include "gameplay/states/game_state_conditions.h"
#include "gameplay/states/game_states_utils.h"
#include "gameplay/states/register_states.h"
#include "support/rules/tables_test.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/views.h"

namespace zavudu::testing {
namespace {

class GameStatePartsTest : public TablesTest {
 protected:
  GameStatePartsTest() {
    RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                            engine::Get<engine::BehaviourCatalog>());
  }

  /// Runs `json` on an object whose holder starts with "Permanent".
  engine::BehaviourTree& Run(std::string_view json) {
    // A new number for each tree keeps a second Run in the same test from loading the first one's
    // resource.
    const std::string name = "probe" + std::to_string(++trees_);
    WriteResource(name + ".tree.json", json);
    engine::SceneObject& object = engine::SceneObject::Create("States");
    // Each Run replaces holder_, so StackNames and the stash checks see only the latest tree's
    // holder. The holder is filled before the tree is set, because the tasks work on its stack.
    holder_ = &object.AddComponent<ContextHolderComponent>();
    holder_->contexts.push_back(permanent_);
    engine::BehaviourTree& tree = object.AddComponent<engine::BehaviourTree>();
    tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>(name));
    return tree;
  }

  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (const Ref<Context>& context : holder_->contexts) names.push_back(context->name);
    return names;
  }

  Ref<ContextHolderComponent> holder_;
  int trees_ = 0;
};

TEST_F(GameStatePartsTest, ContextsGetRisingNamesAndClearingPopsStashesOrDisposes) {
  // The counter is static and shared by all names, so it is reset to make the contexts Level1,
  // Level2 and City3 whatever ran earlier.
  CreateContextGameState::counter_ = 0;
  Run(R"({"type": "Sequence", "children": [
    {"type": "CreateContextGameState", "contextName": "Level"},
    {"type": "CreateContextGameState", "contextName": "Level"},
    {"type": "ClearContextGameState", "saveStash": true},
    {"type": "CreateContextGameState", "contextName": "City"},
    {"type": "ClearContextGameState"}]})");
  // Level1 and Level2 are pushed, the first clear moves Level2 to the stash, City3 is pushed and
  // the second clear disposes it. That leaves Level1 on top of the permanent context.
  Step(2);
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Permanent", "Level1"}));
  ASSERT_EQ(holder_->stash.size(), 1u);
  const Ref<Context> stashed = holder_->stash.front();
  EXPECT_EQ(stashed->name, "Level2") << "stashed, alive";
  EXPECT_FALSE(permanent_->TryFindContext("City3")) << "disposed";

  // This Run makes a new holder that knows only the permanent context, so the earlier stack and
  // stash are put back by hand before the tree is stepped.
  Run(R"({"type": "ClearContextGameState", "saveStash": true, "clearStash": true})");
  holder_->contexts.push_back(permanent_->TryFindContext("Level1"));
  holder_->stash.push_back(stashed);
  Step(2);
  // A Ref turns false once its context is disposed, so holding one here does not keep the context
  // alive.
  EXPECT_FALSE(stashed);
  EXPECT_TRUE(holder_->stash.empty());
  EXPECT_EQ(StackNames(), (std::vector<std::string>{"Permanent", "Level1"}))
      << "clearing the stash leaves the stack alone";
}

TEST_F(GameStatePartsTest, DestroyingTheHolderDisposesAllButTheBottomContext) {
  Run(R"({"type": "CreateContextGameState", "contextName": "Level"})");
  Step(2);
  const Ref<Context> level = holder_->Top();
  // Makes sure that a context really was pushed; otherwise the checks below would be about the
  // permanent context itself.
  ASSERT_NE(level.Get(), permanent_.Get());
  holder_->Object().Destroy();
  Step();
  EXPECT_FALSE(level);
  EXPECT_TRUE(permanent_);
}

TEST_F(GameStatePartsTest, TheBlackScreenFadesOnUnscaledTimeAndHidesWhenGone) {
  engine::SceneObject& ui = engine::SceneObject::Create("MainUi");
  auto& main = ui.AddComponent<UIMainHierarchy>();
  engine::SceneObject& black = engine::SceneObject::Create("Black", &ui);
  auto& image = black.AddComponent<engine::RawImage>();
  image.SetAlpha(0);
  black.SetActive(false);
  main.BlackScreen.object = &black;
  // With game time stopped, only a fade that runs on unscaled time can make progress.
  engine::time::SetScale(0);
  // The first task holds the sequence for its 0.5 seconds. The second has dontWait, so it finishes
  // at once and takes the tree with it, long before its own 0.5 seconds are over.
  engine::BehaviourTree& tree = Run(R"({"type": "Sequence", "children": [
    {"type": "BlackScreenGameState", "enabled": true, "visible": true, "duration": 0.5},
    {"type": "BlackScreenGameState", "enabled": true, "visible": false, "duration": 0.5,
     "dontWait": true}]})");
  // Two frames are enough to start the fade-in but not to finish it, hence an alpha strictly
  // between 0 and 1.
  Step(2);
  EXPECT_TRUE(black.ActiveSelf());
  EXPECT_GT(image.Alpha(), 0);
  EXPECT_LT(image.Alpha(), 1);
  StepSeconds(0.6);
  EXPECT_FALSE(tree.IsRunning());
  EXPECT_FALSE(black.ActiveSelf()) << "the fade-out is cut short and hidden at once";
  // The scale is global state, so it goes back to 1 for the code that runs afterwards.
  engine::time::SetScale(1);
}

TEST_F(GameStatePartsTest, TheOnlineLockStaysUntilTheConnectionReturns) {
  const Ref<OnlineModel> online = permanent_->GetSharedObject<OnlineModel>();
  online->hasInternetConnection.Set(false);
  engine::SceneObject& ui = engine::SceneObject::Create("MainUi");
  auto& main = ui.AddComponent<UIMainHierarchy>();
  engine::SceneObject& message = engine::SceneObject::Create("Message", &ui);
  message.AddComponent<UIMessageWindowHierarchy>();
  message.SetActive(false);
  main.MessageWindow.object = &message;
  engine::BehaviourTree& tree = Run(R"({"type": "GameLockedState"})");
  Step(2);
  EXPECT_FALSE(tree.IsRunning()) << "it does not wait";
  EXPECT_TRUE(message.ActiveSelf());
  // No frame is stepped after this, so the window has to close within the Set call itself, long
  // after the tree has ended.
  online->hasInternetConnection.Set(true);
  EXPECT_FALSE(message.ActiveSelf());
}

TEST_F(GameStatePartsTest, WaitingForTheConnectionEndsWithTheCheckInterval) {
  const Ref<OnlineModel> online = permanent_->GetSharedObject<OnlineModel>();
  online->hasInternetConnection.Set(false);
  // The wait counts from this moment on the unscaled clock and lasts checkTimeDelta, here 1
  // second; the 1.1 seconds stepped below go past its end.
  online->manualCheckMoment = static_cast<float>(engine::time::UnscaledNow());
  online->checkTimeDelta = 1;
  EXPECT_TRUE(CompareLogicFlag::Evaluate(LogicFlag::WaitingInternetConnection, *permanent_));
  EXPECT_FALSE(CompareLogicFlag::Evaluate(LogicFlag::HasInternetConnection, *permanent_));
  EXPECT_FALSE(CompareLogicFlag::Evaluate(LogicFlag::Aiming, *permanent_)) << "no level";
  StepSeconds(1.1);
  EXPECT_FALSE(CompareLogicFlag::Evaluate(LogicFlag::WaitingInternetConnection, *permanent_));
  online->hasInternetConnection.Set(true);
  EXPECT_TRUE(CompareLogicFlag::Evaluate(LogicFlag::HasInternetConnection, *permanent_));
}

TEST_F(GameStatePartsTest, HudLookupFallsBackToAnyStateThenToAnyMoment) {
  // Rows 1 and 4 name both state and moment, row 2 leaves out the state and row 3 the moment. A
  // field that is left out matches anything.
  LoadContent(R"({"hud_state": [{"id": 3}, {"id": 4}, {"id": 5}, {"id": 6}],
    "game_state": [{"id": 1}, {"id": 2}, {"id": 3}],
    "game_state_hud_state": [{"id": 1, "game_state": 1, "moment": 1, "hud_state": 3},
                             {"id": 2, "moment": 1, "hud_state": 4},
                             {"id": 3, "game_state": 2, "hud_state": 5},
                             {"id": 4, "game_state": 2, "moment": 3, "hud_state": 6}]})");
  // Returns the id of the matching game_state_hud_state row, not of the HUD it points to, and 0
  // when no row matches.
  const auto hud = [&](int32_t state, int32_t moment) {
    const auto row = GetHudFromGameState(*permanent_, *Store().Get<GameStateEntry>(state), moment);
    return row ? row->Id : 0;
  };
  EXPECT_EQ(hud(1, 1), 1);
  EXPECT_EQ(hud(2, 1), 2) << "any state at that moment comes before the state's any-moment row";
  // Row 4 names state 2 and moment 3 exactly, so it wins over row 3, which takes any moment of
  // state 2.
  EXPECT_EQ(hud(2, 3), 4);
  // No row has moment 7, which leaves the any-moment row of state 2.
  EXPECT_EQ(hud(2, 7), 3);
  // State 3 has no row of its own and the any-state row is for moment 1, so nothing is found.
  EXPECT_EQ(hud(3, 3), 0);
}

}  // namespace
}  // namespace zavudu::testing
