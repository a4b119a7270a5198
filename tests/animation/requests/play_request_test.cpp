/*
 * Plays clips by request on a loaded mob and checks their speed, length, choice and contact
 * events, and how movement reaches the animator. The fixture writes both a rig with a state
 * machine and a flat figure with skeleton animations, then loads the one that its flag asks for. A
 * request goes to the states controller, which settles on a clip and plays it on the holder's
 * animator. Tests then step the clock and read the outcome from the request, the holder or the
 * engine's component. Tests on `BothAnimatorsTest` run once for each kind of animator.
 */
#include <set>

#include "animation/animators/engine_animator.h"
#include "animation/animators/skeletal_animator.h"
#include "animation/playback/animator_holder.h"
#include "animation/views/mob_view_controller.h"
#include "content/store/content.h"
#include "engine/animator/animator.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/files/files.h"
#include "support/rules/tables_test.h"
#include "tables/battle/mob_tables.h"

namespace zavudu::testing {
namespace {

/// A mob of a bare rig and one animation bundle, or of a flat figure when its item 10 is swapped
/// for item 11.
constexpr char kContent[] = R"({
  "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""}],
  "anchor_mode": [{"id": 1, "tech_title": "mixed"}],
  "mob_graphics_settings": [{"id": 1, "anchor_mode_default": 1}],
  "item_model": [{"id": 1, "bundle": "rig.zbundle"}, {"id": 2, "bundle": "flat.zbundle"}],
  "animations": [{"id": 1, "bundle": "grunt.zbundle"}],
  "item": [{"id": 10, "slot": 1, "model_id": 1, "animation": 1}, {"id": 11, "slot": 1, "model_id": 2}],
  "zavudu_mobs": [{"id": 1}],
  "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 10}]
})";

// Each slot is the name of a clip in `kMeta`: the state "attack2" plays the slot "a2", which is
// clip 2 there. A slot renamed in one place must be renamed in the other.
constexpr char kController[] = R"({"states": {"idle": {"slot": "idle"},
  "attack1": {"slot": "a1"}, "attack2": {"slot": "a2"}, "attack3": {"slot": "a3"},
  "attack_range": {"slot": "ar"}, "reload": {"slot": "reload"}}})";
/// Each attack lasts 1 s and makes contact at 0.4 s.
constexpr char kMeta[] = R"({"layers": [{"states": [{"name": "Idle", "clip": 0},
    {"name": "attack1", "clip": 1}, {"name": "attack2", "clip": 2}, {"name": "attack3", "clip": 3},
    {"name": "attack_range", "clip": 4}, {"name": "reload", "clip": 5}]}],
  "clips": [{"name": "idle"},
    {"name": "a1", "duration": 1, "events": [{"name": "contact", "moment": 0.4}]},
    {"name": "a2", "duration": 1, "events": [{"name": "contact", "moment": 0.4}]},
    {"name": "a3", "duration": 1, "events": [{"name": "contact", "moment": 0.4}]},
    {"name": "ar", "duration": 1}, {"name": "reload", "duration": 1}]})";

/// The same states as a flat figure's animations, each 1 s long.
std::string FlatSkeleton() {
  std::string animations;
  for (const char* name : {"idle", "attack1", "attack2", "attack3", "attack_range", "reload"}) {
    // Puts a comma before each entry but the first, since JSON allows none at the end.
    if (!animations.empty()) animations += ", ";
    animations += std::string("\"") + name + R"(": {"arm": {"position": [[0, 0, 0], [1, 1, 0]]}})";
  }
  return R"({"bones": [{"name": "arm"}], "slots": [{"bone": "arm"}], "animations": {)" +
         animations + "}}";
}

class PlayRequestTest : public TablesTest {
 protected:
  explicit PlayRequestTest(bool flat = false) : flat_(flat) {
    // The base controllers that every mob's clips are played through.
    for (const char* base : {"SingleController", "DynamicController"}) {
      const std::string file = std::string(base) + ".controller.json";
      WriteResource(file, engine::ReadFile(ZAVUDU_DATA_FOLDER "/resources/" + file));
    }
    WriteResource("grunt.skeleton.json", FlatSkeleton());
    // Both factories are registered in either run, so it is the loaded model that decides which
    // animator is made.
    Registry().Add<IAnimatorFactory, SkeletalAnimatorFactory>({.sort = 5});
    Registry().Add<IAnimatorFactory, EngineAnimatorFactory>({.sort = 50});
    dataFolder_.Write("cache/content/item_model/bundle/rig.zbundle",
                      engine::WriteZip({{"rig.object.json", R"({"name": "Rig"})"}}));
    dataFolder_.Write("cache/content/item_model/bundle/flat.zbundle",
                      engine::WriteZip({{"flat.object.json", R"({"name": "Flat", "components":
                          {"SkeletonAnimation": {"skeleton": "grunt", "animation": "idle"}}})"}}));
    dataFolder_.Write(
        "cache/content/animations/bundle/grunt.zbundle",
        engine::WriteZip({{"grunt.controller.json", kController}, {"meta.json", kMeta}}));
    std::string content = kContent;
    // The closing brace makes the search hit the mob's own item row, and 11 is the length of the
    // text replaced. Item 11 brings the flat model and has no animation bundle.
    if (flat) content.replace(content.find(R"("item": 10})"), 11, R"("item": 11})");
    LoadContent(content);
    mob_ = std::make_unique<MobViewController>(permanent_, Store().TryGet<ZavuduMobsEntry>(1));
    LoadAndWait();
  }

  /// A fresh view, whose animator plays.
  void LoadAndWait() {
    bool done = false;
    mob_->Load({.callback = {this, [&] { done = true; }}});
    EXPECT_TRUE(StepUntil([&] { return done; }));
    Holder().Enable();
    EXPECT_TRUE(Holder().Loaded());
    // Were the wrong animator made, both runs of a parameterised test would pass through the same
    // code and nobody would notice.
    EXPECT_EQ(dynamic_cast<SkeletalAnimator*>(Holder().GetAnimator().Get()) != nullptr, flat_);
  }

  // These helpers look the view up at each call, because `LoadAndWait` builds a new one. A
  // reference kept across a load would belong to the earlier view.
  AnimatorStatesController& States() { return *mob_->View()->animatorController; }
  AnimatorHolder& Holder() { return *States().TargetAnimators.at(0); }
  // For tests on the state-machine animator: a flat figure is played by a `SkeletalAnimator`
  // instead.
  engine::Animator& Component() {
    return *EngineAnimator::ComponentOf(Holder().GetAnimator().Get());
  }

  const bool flat_;
  std::unique_ptr<MobViewController> mob_;
};

/// Runs on the state-machine animator (false) and on the flat figure's (true).
class BothAnimatorsTest : public PlayRequestTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The parameter can already be read in the constructor, which matters because the base class
  // writes the content and loads the mob there.
  BothAnimatorsTest() : PlayRequestTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Animators, BothAnimatorsTest, ::testing::Bool());

TEST_P(BothAnimatorsTest, AClipAskedToLastLongerPlaysSlowerAndCompletesAtTheEnd) {
  const auto reload = std::make_shared<AnimationArgs>("reload");
  // The clip lasts 1 s and is asked to last 2 s, so it plays at 1 / 2 = 0.5.
  reload->duration = 2;
  reload->allowSlowerSpeed = true;
  reload->autoAdjustSpeedByDuration = true;
  bool completed = false;
  reload->AddCallback({this, [&] { completed = true; }});
  ASSERT_TRUE(States().Play(reload));
  EXPECT_FLOAT_EQ(Holder().GetAnimator()->Speed(), 0.5f);
  EXPECT_FLOAT_EQ(reload->GetDuration(), 2);
  if (flat_) {
    EXPECT_EQ(mob_->SceneObject()->GetComponent<engine::SkeletonAnimation>()->AnimationName(),
              "reload");
  }
  // At half speed the clip is at 0.75 s here. After 2.1 s in all it is past its end.
  StepSeconds(1.5f);
  EXPECT_FALSE(completed);
  StepSeconds(0.6f);
  EXPECT_TRUE(completed);
}

TEST_P(BothAnimatorsTest, EachAttackPlaysOnceBeforeARepeatAndEachPlayMakesOneContact) {
  int contacts = 0;
  const Subscription heard = States().OnAnimationEvent.Subscribe(
      this, [&](const std::string& name) { contacts += name == "contact"; });
  for (int cycle = 0; cycle < 2; ++cycle) {
    std::set<std::string> played;
    // Three plays must give three different names. A repeat within the cycle would leave the set
    // one short.
    for (int play = 0; play < 3; ++play) {
      const auto attack = std::make_shared<AnimationArgs>("attack");
      ASSERT_TRUE(States().Play(attack));
      // The request holds just the tag "attack", so the name of the attack chosen can be read only
      // once `Play` has picked a clip.
      played.insert(attack->clipData()->stateName);
      // Long enough for the 1 s clip to pass its contact and end before the next play.
      StepSeconds(1.1f);
    }
    EXPECT_EQ(played, (std::set<std::string>{"attack1", "attack2", "attack3"})) << cycle;
  }
  EXPECT_EQ(contacts, GetParam() ? 0 : 6);  // a flat figure's animations carry no events

  // One request played again makes contact once more each time, not once per earlier play.
  const auto again = std::make_shared<AnimationArgs>("attack1");
  // Three plays add three contacts to the six. If each play left its listener on the request, they
  // would add 1 + 2 + 3 and the count would be 12.
  for (int play = 0; play < 3; ++play) {
    ASSERT_TRUE(States().Play(again));
    StepSeconds(1.1f);
  }
  EXPECT_EQ(contacts, GetParam() ? 0 : 9);
}

// The speed and the direction go into the model; the other fields are what the animator should
// then show.
struct Movement {
  float walkSpeed;
  std::optional<engine::Vec3> direction;
  float strafe;
  float forward;
  std::string_view state;
};

TEST_F(PlayRequestTest, MovementBlendsThroughTheSpeedParameters) {
  for (const Movement& movement : {
           // A direction sets both parameters itself, whatever the walk speed: strafe is its x,
           // forward its negated z, so -0.8 becomes 0.8. Without a direction, forward takes the
           // walk speed and strafe is 0.
           Movement{0.2f, engine::Vec3(0.3f, 0, -0.8f), 0.3f, 0.8f, "runwalk"},
           Movement{0.5f, std::nullopt, 0, 0.5f, "runwalk"},
           Movement{0.05f, std::nullopt, 0, 0.05f, "Default"},
       }) {
    SCOPED_TRACE(movement.walkSpeed);
    // A fresh view for each case, so that the state reached owes nothing to the case before.
    LoadAndWait();
    Holder().model.SetWalkSpeed(movement.walkSpeed);
    Holder().model.SetDirection(movement.direction);
    Step();
    EXPECT_FLOAT_EQ(Component().GetFloat("WalkSpeed"), movement.walkSpeed);
    EXPECT_FLOAT_EQ(Component().GetFloat("StrafeSpeed"), movement.strafe);
    EXPECT_FLOAT_EQ(Component().GetFloat("ForwardSpeed"), movement.forward);
    // One step is enough for the parameters, but the state machine gets time to change state.
    Step(30);
    EXPECT_EQ(Component().StateName(), movement.state);
  }
}

TEST_P(BothAnimatorsTest, ThePlaySpeedIsClampedAndSetsWhenAClipEnds) {
  const struct {
    float playSpeed;
    float applied;
    bool inProgressAtHalfASecond;
  } cases[] = {{2, 2, false}, {150, 100, false}, {-1, 0, true}};
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.playSpeed);
    LoadAndWait();
    Holder().model.SetPlaySpeed(entry.playSpeed);
    ASSERT_TRUE(States().Play(std::make_shared<AnimationArgs>("reload")));
    EXPECT_FLOAT_EQ(Holder().GetAnimator()->Speed(), entry.applied);
    // The 1 s clip lasts 1 / speed; at speed 0 it never ends.
    StepSeconds(0.45f);
    // After 0.45 s the clip at speed 2, which lasts 0.5 s, is still running, and so is the one at
    // 0. At speed 100 it was over after 0.01 s.
    EXPECT_EQ(Holder().IsClipInProgress(), entry.applied <= 2);
    // Brings the time to 0.55 s, just past the end of the clip at speed 2.
    StepSeconds(0.1f);
    EXPECT_EQ(Holder().IsClipInProgress(), entry.inProgressAtHalfASecond);
  }
}

}  // namespace
}  // namespace zavudu::testing
