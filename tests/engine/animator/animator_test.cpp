/*
 * Checks the animator's states, blending, layers, root motion and events, and the skeleton
 * animation that builds its bones from a document. The animator tests share one controller: its
 * states name slots, the override controller puts a clip into a slot, and each clip slides the
 * bone between two places. A bone's position after a known time therefore shows which clips play
 * and with what weight. The skeleton tests spawn figures of their own.
 */
#include "engine/animator/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/engine/engine_test.h"
#include "support/engine/motion.h"
#include "support/engine/near.h"

namespace engine::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class EventCount final : public Component, public IAnimationEventReceiver {
 public:
  void OnAnimationEvent(std::string_view) override { ++count; }
  int count = 0;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    WriteResource("base.controller.json", R"({
      "parameters": {"Speed": 0, "Hit": "trigger"},
      "states": {
        "idle": {"slot": "idle"},
        "hurt": {"slot": "hurt", "transitions": [{"to": "idle", "seconds": 0}]},
        "move": {"y": "Speed", "blend": [{"slot": "idle", "at": [0, 0]},
          {"slot": "walk", "at": [0, 0.5]}, {"slot": "run", "at": [0, 1]}]}},
      "anyState": [{"to": "hurt", "when": {"Hit": true}, "seconds": 0}],
      "layers": [{"weight": 0, "states": {"lean": {"slot": "lean"}}}]})");
    // The clips are told apart by axis: hurt moves along x, run sits on z and lean on y. The slot
    // "walk" gets no clip, and the blend test relies on that.
    clips_ = std::make_shared<OverrideController>(Resources().Load<AnimatorController>("base"));
    clips_->SetClip("idle", SlideClip("Bone", {}, {}, 2, true));
    clips_->SetClip("hurt", SlideClip("Bone", {4, 0, 0}, {8, 0, 0}));
    clips_->SetClip("run", SlideClip("Bone", {0, 0, 2}, {0, 0, 2}, 2, true, {0, 0, 6}));
    clips_->SetClip("lean", SlideClip("Bone", {0, 4, 0}, {0, 4, 0}));
    animator_.SetController(clips_);
  }

  // The authored y of -1 differs from every clip's, so the rest pose cannot be mistaken for an
  // animated one.
  SceneObject& rig_ = Spawn(R"({"children": [{"name": "Bone", "position": [0, -1, 0]}]})");
  SceneObject& bone_ = rig_.Child(0);
  Animator& animator_ = rig_.AddComponent<Animator>();
  std::shared_ptr<OverrideController> clips_;
};

TEST_F(AnimatorTest, CrossFadeLastsAFractionOfTheStateLeftAndFollowsTheSpeed) {
  EXPECT_FALSE(animator_.Play("missing"));
  animator_.CrossFade("hurt", 0.25f, 0, 0.25f);
  animator_.SetSpeed(0.5f);
  animator_.Update(0.5f);
  // Idle lasts 2 seconds, so a fade of 0.25 takes 0.5. At half speed this update advances 0.25
  // seconds: the fade is half done and hurt, begun at 0.25, is at 0.5, where x is 6. Half of 6 is
  // 3.
  EXPECT_TRUE(Near(bone_.LocalPosition(), {3, 0, 0})) << "half of the way to the clip's middle";
  animator_.Update(0.5f);
  // Another 0.25 seconds end the fade, and hurt alone at 0.75 gives 4 + 0.75 * 4 = 7.
  EXPECT_TRUE(Near(bone_.LocalPosition(), {7, 0, 0}));

  animator_.SetLayerWeight(1, 0.25f);
  animator_.Update(0);
  // The second layer takes a quarter: x is 7 * 0.75 = 5.25 and y is 4 * 0.25 = 1.
  EXPECT_TRUE(Near(bone_.LocalPosition(), {5.25, 1, 0}));
  animator_.Rebind();
  // The authored place is back at once, without an update, although idle would put the bone at y
  // 0.
  EXPECT_TRUE(Near(bone_.LocalPosition(), {0, -1, 0}));
  EXPECT_EQ(animator_.StateName(), "idle");
}

TEST_F(AnimatorTest, TriggerIsUsedOnceAndTheStateEndsByItself) {
  animator_.SetTrigger("Hit");
  Step();
  EXPECT_EQ(animator_.StateName(), "hurt");
  animator_.SetEnabled(false);
  // Longer than the whole hurt clip, so an animator that ran on while disabled would be in idle by
  // now.
  StepSeconds(2);
  EXPECT_EQ(animator_.StateName(), "hurt");
  animator_.SetEnabled(true);
  StepSeconds(1.2);
  // Hurt goes back to idle when its clip ends. A trigger still set would send it from idle to hurt
  // again through anyState.
  EXPECT_EQ(animator_.StateName(), "idle");
}

TEST_F(AnimatorTest, BlendSkipsEmptySlotsAndRootMotionCarriesOverLoops) {
  animator_.SetApplyRootMotion(true);
  rig_.SetEuler({0, 90, 0});
  animator_.Play("move");
  animator_.SetFloat("Speed", 0.5f);
  StepSeconds(5);
  // Speed 0.5 is exactly at the empty walk slot. With that skipped, idle and run share the weight
  // equally, and z is half of run's 2.
  EXPECT_TRUE(Near(bone_.LocalPosition(), {0, 0, 1}));
  // Run travels 6 in its 2 seconds, so at half weight the rig moves 1.5 a second and 7.5 in 5
  // seconds, which is two and a half loops. The turn by 90 degrees makes forward point along x.
  EXPECT_TRUE(Near(rig_.Position(), {7.5, 0, 0}, 0.01f));
}

TEST_F(AnimatorTest, EventsFireOnceForEachTimeThrough) {
  auto clip = std::make_shared<ControllerClip>(*SlideClip("Bone", {}, {}, 1, true));
  clip->events = {{"step", 0}, {"step", 0.5f}};
  clips_->SetClip("idle", clip);
  const auto& events = rig_.AddComponent<EventCount>();
  StepSeconds(2.2);
  // In 2.2 seconds of a one-second loop the events fall at 0, 0.5, 1, 1.5 and 2.
  EXPECT_EQ(events.count, 5);
}

TEST_F(AnimatorTest, BadControllerNamesItsFaults) {
  WriteResource("bad.controller.json", R"({"states": {"a": {"transitions": [{"to": "z"}]},
    "b": {"x": "Lean"}}})");
  EXPECT_THAT([] { Resources().Load<AnimatorController>("bad"); },
              ThrowsMessage<DataError>(AllOf(HasSubstr("json:1: unknown state \"z\""),
                                             HasSubstr("json:2: unknown parameter \"Lean\""))));
}

TEST_F(AnimatorTest, SkeletonMixesIntoAnAnimationAndThenTheQueuedOne) {
  WriteResource("flat.skeleton.json", R"({"bones": [{"name": "arm"}], "slots": [{"bone": "arm"}],
    "animations": {"idle": {"arm": {"position": [[0, 0, 0], [1, 0, 0]]}},
                   "wave": {"arm": {"position": [[0, 4, 0], [1, 4, 0]], "rotation": [[0, 0], [1, 90]]}}}})");
  SceneObject& figure =
      Spawn(R"({"components": {"SkeletonAnimation": {"skeleton": "flat", "animation": "idle"}}})");
  auto& skeleton = *figure.GetComponent<SkeletonAnimation>();
  skeleton.SetMix("idle", "wave", 0.4f);
  skeleton.SetAnimation("wave", false);
  skeleton.QueueAnimation("idle", true);
  StepSeconds(0.2);
  // Halfway through the mix of 0.4 seconds, x is between idle's 0 and wave's 4.
  EXPECT_TRUE(Near(figure.Find("arm")->Position(), {2, 0, 0}));
  StepSeconds(0.3);
  // Half a second into wave the mix is over, and the arm is halfway to its 90 degrees.
  EXPECT_NEAR(figure.Find("arm")->Euler().z, 45, 0.1);
  StepSeconds(1);
  // Wave does not loop and ends after 1 second, so at 1.5 the queued idle has taken over and
  // turned the arm level again.
  EXPECT_EQ(skeleton.AnimationName(), "idle");
  EXPECT_TRUE(Near(figure.Find("arm")->Right(), kRight));
}

// A bone takes over the child of its name that the figure's document brought, so that a collider
// put there rides the board as it swings, and no second object of that name is made.
TEST_F(AnimatorTest, ABoneTakesOverTheAuthoredChildOfItsName) {
  WriteResource("board.skeleton.json", R"({"bones": [{"name": "pole"},
      {"name": "arm", "parent": "pole", "position": [0, 1]}],
    "slots": [{"bone": "arm", "position": [0.5, 0], "size": [1, 0.2]}],
    "animations": {"swing": {"arm": {"rotation": [[0, 0], [1, 90], [2, 90]]}}}})");
  SceneObject& figure = Spawn(R"({
    "components": {"SkeletonAnimation": {"skeleton": "board", "animation": "swing"}},
    "children": [{"name": "pole", "children": [{"name": "arm", "position": [5, 5, 5],
      "components": {"BoxCollider": {"center": [0.5, 0, 0], "size": [1, 0.2, 0.1]}}}]}]})");
  ASSERT_EQ(figure.ChildCount(), 1);
  SceneObject& pole = figure.Child(0);
  ASSERT_EQ(pole.ChildCount(), 1) << "the arm is the authored child";
  SceneObject& arm = pole.Child(0);
  EXPECT_TRUE(arm.GetComponent<BoxCollider>());
  EXPECT_TRUE(Near(arm.LocalPosition(), {0, 1, 0})) << "the skeleton places it";
  EXPECT_TRUE(arm.Find("arm sprite"));

  // Casts along z from 5 units before the point, to a length of 10, so it hits whatever collider
  // covers the point's x and y.
  const auto strikes = [](Vec3 at) {
    return physics::Raycast(Ray(at - Vec3(0, 0, 5), kForward), 10).has_value();
  };
  Step();
  // The box reaches from the arm's joint at (0, 1) one unit to the right and is 0.2 thick. After
  // one step it is still almost level and covers x 0.8; turned by 90 degrees it covers y from 1 to
  // 2 instead.
  EXPECT_TRUE(strikes({0.8f, 1, 0}));
  EXPECT_FALSE(strikes({0, 1.8f, 0}));
  StepSeconds(1);
  EXPECT_FALSE(strikes({0.8f, 1, 0})) << "the board has swung up from there";
  EXPECT_TRUE(strikes({0, 1.8f, 0}));
}

}  // namespace
}  // namespace engine::testing
