/*
 * Runs behaviour trees written as JSON and checks the order in which their tasks start and end,
 * the values of their variables, and the errors of faulty trees. Run spawns an object that carries
 * the tree, and Tick steps the scene and takes what the probes wrote meanwhile. Probes write to
 * one static trace, so the fixture clears it before each test.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/behaviour/behaviour_catalog.h"
#include "support/engine/engine_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace engine::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Writes "+id" and "-id" as it starts and ends, and runs for "ticks" ticks.
class Probe final : public BehaviourTask {
 public:
  static inline std::string trace;

  void Fields(FieldList& fields) override {
    fields.Add("id", id_);
    fields.Add("ticks", ticks_);
  }

 private:
  // A probe whose JSON gives no "ticks" runs for 1000, far longer than these tests step it, so it
  // ends only when something else ends it.
  void OnReset() override { ticks_ = 1000; }
  void OnStart() override {
    trace += "+" + id_;
    left_ = ticks_;
  }
  TaskStatus OnUpdate() override {
    if (id_ == "destroy") Object().Destroy();
    if (id_ == "throw") throw std::runtime_error("broken");
    // With 0 ticks the first update already succeeds; with 1 tick the first update answers Running
    // and the second Success.
    return left_-- > 0 ? TaskStatus::Running : TaskStatus::Success;
  }
  void OnEnd() override { trace += "-" + id_; }

  std::string id_;
  int ticks_ = 0;
  int left_ = 0;
};

class BehaviourTreeTest : public EngineTest {
 protected:
  BehaviourTreeTest() {
    Get<BehaviourCatalog>().Add<Probe>();
    Probe::trace.clear();
  }

  // Each call reuses the name "ai", so loaded resources are released first, or a later call could
  // get the earlier tree. Objects from earlier calls stay in the scene.
  BehaviourTree& Run(std::string_view json) {
    WriteResource("ai.tree.json", json);
    Resources().ReleaseAll();
    return *Spawn(R"({"components": {"BehaviourTree": {"tree": "ai"}}})")
                .GetComponent<BehaviourTree>();
  }

  std::string Tick(int frames = 1) {
    Step(frames);
    return std::exchange(Probe::trace, "");
  }
};

TEST_F(BehaviourTreeTest, ConditionsAbortLowerBranchesAndTheirOwnOnTheSameTick) {
  BehaviourTree& tree =
      Run(R"({"variables": {"a": "bool", "b": "bool"}, "type": "Selector", "children": [
    {"type": "Sequence", "abort": "Both", "children": [
      {"type": "CompareBool", "variable": "@a"},
      {"type": "Inverter", "children": [{"type": "CompareBool", "variable": "@b"}]},
      {"type": "Probe", "id": "high"}]},
    {"type": "Probe", "id": "low"}]})");
  EXPECT_EQ(Tick(2), "+low");
  tree.SetVariable("a", true);
  tree.SetVariable("b", true);
  // Now "a" holds, but the inverted "b" fails, so the guard as a whole still fails and "low" must
  // run on undisturbed.
  EXPECT_EQ(Tick(), "") << "half a guard must not restart the lower branch";
  tree.SetVariable("b", false);
  // The lower branch ends before the higher one starts, both within one tick.
  EXPECT_EQ(Tick(), "-low+high");
  // This is the other half of "Both": the sequence's own condition fails while "high" runs, which
  // ends it and lets the selector fall through to "low".
  tree.SetVariable("a", false);
  EXPECT_EQ(Tick(), "-high+low");
  tree.SetVariable("a", true);
  EXPECT_EQ(Tick(), "-low+high");
  tree.SetEnabled(false);
  // Disabling ends the running task at once, so the trace is read without a step.
  EXPECT_EQ(Probe::trace, "-high");
}

TEST_F(BehaviourTreeTest, StockNodesOrderTheirChildren) {
  // Each "|" closes one of three ticks. In the first case "a" needs 0 ticks, so it ends and "b"
  // starts in tick one; "b" ends in tick two, and tick three is silent. With "until": "First", the
  // end of "b" also ends "a", which would otherwise run on.
  const std::pair<const char*, const char*> cases[] = {
      {R"("type": "Sequence", "children": [{"type": "Probe", "id": "a", "ticks": 0},
          {"type": "Probe", "id": "b", "ticks": 1}])",
       "+a-a+b|-b||"},
      {R"("type": "Parallel", "children": [{"type": "Probe", "id": "a", "ticks": 0},
          {"type": "Probe", "id": "b", "ticks": 2}])",
       "+a-a+b||-b|"},
      {R"("type": "Parallel", "until": "First", "children": [{"type": "Probe", "id": "a"},
          {"type": "Probe", "id": "b", "ticks": 1}])",
       "+a+b|-b-a||"},
      {R"("type": "Repeat", "count": 2, "children": [{"type": "Probe", "id": "a", "ticks": 0}])",
       "+a-a|+a-a||"},
      {R"("type": "Sequence", "children": [
          {"type": "AlwaysSucceed", "children": [{"type": "ObjectIsSet", "variable": null}]},
          {"type": "Wait", "seconds": 0.02, "maxSeconds": 0.03}, {"type": "Probe", "id": "a", "ticks": 0}])",
       "||+a-a|"},
  };
  for (const auto& [root, expected] : cases) {
    // Doubled braces are literal ones in fmt, so the root's fields come out wrapped in a single
    // pair. Each tree must finish within its three ticks, or its probes would write into the next
    // case's trace.
    Run(fmt::format("{{{}}}", root));
    std::string trace;
    for (int i = 0; i < 3; ++i) trace += Tick() + "|";
    EXPECT_EQ(trace, expected) << root;
  }
}

// A wait counts down the seconds that it still waits into its "left", so that what the tree waits
// for can be told to the player: from the whole time at its start down to 0 as it ends.
TEST_F(BehaviourTreeTest, AWaitCountsItsSecondsLeftDown) {
  // The start value of -1 shows that the 2 read below was written by the wait.
  BehaviourTree& tree = Run(R"({"variables": {"left": {"type": "float", "value": -1}},
    "type": "Wait", "seconds": 2, "left": "@left"})");
  const SharedFloat left = tree.GetVariable<float>("left");
  Step();
  EXPECT_NEAR(left.Value(), 2, 0.05f);
  StepSeconds(1.5);
  EXPECT_NEAR(left.Value(), 0.5f, 0.05f);
  StepSeconds(1);
  // 1.5 + 1 seconds overshoot the 2, yet the value stops at exactly 0 instead of going negative.
  EXPECT_EQ(left.Value(), 0);
}

TEST_F(BehaviourTreeTest, CopiesHaveTheirOwnLocalsShareGlobalsAndResetOnRestart) {
  WriteResource("alarm.tree.json",
                R"({"globals": {"Alarm": "bool"}, "type": "CompareBool", "variable": "@Alarm"})");
  const char* json = R"({"variables": {"n": {"type": "int", "value": 3}}, "type": "Sequence",
    "children": [{"include": "alarm"}, {"type": "SetInt", "variable": "@n", "value": 9}]})";
  BehaviourTree& first = Run(json);
  BehaviourTree& second = Run(json);
  const SharedInt n = first.GetVariable<int>("n");
  EXPECT_TRUE(first.SetVariable("n", 5));
  // A float is refused for an int variable, and "n" keeps its 5.
  EXPECT_FALSE(first.SetVariable("n", 5.0f));
  EXPECT_EQ(second.GetVariable<int>("n").Value(), 3);

  Get<GlobalVariables>().Set("Alarm", true);
  Step();
  EXPECT_EQ(n.Value(), 9);
  EXPECT_FALSE(first.IsRunning());

  // With the alarm off the sequence fails before SetInt, so "n" would still be 9 if the restart
  // had not reset it. It returns to the 5 set before the first step, not to the 3 in the JSON.
  Get<GlobalVariables>().Set("Alarm", false);
  first.SetResetValuesOnRestart(true);
  first.Start();
  Step();
  EXPECT_EQ(n.Value(), 5);
}

TEST_F(BehaviourTreeTest, SurvivesATaskThatThrowsOrDestroysIt) {
  Run(R"({"type": "Selector", "children": [{"type": "Probe", "id": "throw"},
    {"type": "Parallel", "children": [{"type": "Probe", "id": "a"}, {"type": "Probe", "id": "destroy"},
      {"type": "Probe", "id": "never"}]},
    {"type": "Probe", "id": "never"}]})");
  // The throwing probe is still ended and counts as failed, so the selector moves on. Destroying
  // the object ends both running probes in the order they started, and the third child never
  // starts.
  EXPECT_EQ(Tick(3), "+throw-throw+a+destroy-a-destroy");
  EXPECT_EQ(TakeLoggedExceptions().size(), 1u);
}

TEST_F(BehaviourTreeTest, FacesItsTarget) {
  BehaviourTree& tree =
      Run(R"({"variables": {"enemy": "object"}, "type": "FaceTarget", "target": "@enemy"})");
  tree.SetVariable("enemy", Ref<SceneObject>(Spawn(R"({"position": [-4, 9, 0]})")));
  EXPECT_TRUE(StepUntil([&] { return !tree.IsRunning(); }, 20));
  // The target's height of 9 is left out: the object turns level towards -x instead of tilting up.
  EXPECT_TRUE(Near(tree.Object().Forward(), {-1, 0, 0}, 0.02f));
}

TEST_F(BehaviourTreeTest, NamesEveryFaultWithItsFileAndLine) {
  // The line breaks inside this string decide the expected line numbers, so moving a node to
  // another line changes them. All five faults must arrive in one exception, which means that
  // loading goes on past the first.
  const char* json = R"({"variables": {"n": "int", "m": "colour"}, "type": "Sequence", "children": [
    {"type": "Dance"},
    {"type": "CompareBool", "variable": "@missing"},
    {"type": "CompareBool", "variable": "@n"},
    {"type": "Inverter"}]})";
  EXPECT_THAT(
      [&] { Run(json); },
      ThrowsMessage<DataError>(
          AllOf(HasSubstr("ai.tree.json:1: unknown variable type \"colour\""),
                HasSubstr("ai.tree.json:2: unknown task \"Dance\""),
                HasSubstr("ai.tree.json:3: unknown variable \"missing\""),
                HasSubstr("ai.tree.json:4: the variable \"n\" is of type int, but bool is needed"),
                HasSubstr("ai.tree.json:5: this task takes exactly one child"))));
}

}  // namespace
}  // namespace engine::testing
