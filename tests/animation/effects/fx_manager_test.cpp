/*
 * Plays effects and checks which objects appear, where they stand, how long they stay, and when
 * they are hidden, lent again or destroyed. The fixture writes the effect bundles and the tables,
 * then steps until the manager has loaded, so a test starts with effects ready to play. Most tests
 * start an effect through `Play` and judge it by the scene, which `Shown` searches for active
 * objects. The later ones reach the same effects through item rows and through collision events,
 * whose data lies in static fields.
 */
#include "animation/effects/fx_manager.h"

#include "animation/effects/collision_fx_controller.h"
#include "animation/effects/collision_fx_event.h"
#include "animation/effects/fx_scene_manager.h"
#include "content/store/content.h"
#include "core/tasks/fork_helper.h"
#include "engine/effects/particle_system.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/loop/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/rules/tables_test.h"
#include "tables/economy/item_tables.h"

namespace zavudu::testing {
namespace {

using engine::SceneObject;
using engine::Vec3;

/// Effect 1 sparks for 0.5 s, effect 2 has a smoke of 3.5 s under a spark, effect 3 is only a
/// sound. A bullet on concrete plays effect 2 at the moment "collision".
constexpr char kContent[] = R"({
  "moments": [{"id": 1, "tech_title": "collision"}, {"id": 2, "tech_title": "hit"}],
  "effects": [{"id": 1, "bundle": "spark.zbundle", "scale": 2, "moment": 2},
              {"id": 2, "bundle": "smoke.zbundle", "scale": 1, "moment": 1},
              {"id": 3, "scale": 1}],
  "projectile_type": [{"id": 1, "tech_title": "bullet"}],
  "surface_type": [{"id": 3, "tech_title": "concrete"}, {"id": 6, "tech_title": "metal"}],
  "collision_fx": [{"id": 1, "projectile": 1, "surface": 3, "moment": 1, "fx": 2},
                   {"id": 2, "projectile": 1, "surface": 6, "moment": 1, "fx": 1, "boss": 1},
                   {"id": 3, "projectile": 1, "surface": 6, "moment": 1, "fx": 9}],
  "collision_fx_settings": [{"id": 1, "default_projectile": 1, "default_surface": 3}],
  "item": [{"id": 5}],
  "item_fx": [{"id": 1, "item": 5, "fx": 2}, {"id": 2, "item": 5, "fx": 1}]
})";

// `std::to_string` writes 0.5 as 0.500000, which is still a valid JSON number.
std::string Particles(float seconds) {
  return R"({"name": "Particles", "components": {"ParticleSystem": {"duration": )" +
         std::to_string(seconds) + "}}}";
}

class FXManagerTest : public TablesTest {
 protected:
  FXManagerTest() {
    Bundle("spark", R"({"name": "Spark", "children": [)" + Particles(0.5f) + "]}");
    Bundle("smoke", R"({"name": "Smoke", "components": {"ParticleSystem": {"duration": 3.5}},
                        "children": [)" +
                        Particles(0.5f) + "]}");
    LoadContent(kContent);
    fx_ = permanent_->shared.Add<FXManager>();
    // `Load` puts its work on the fork, and the callback given to `Finalize` reports that it is
    // done. The flag is a local captured by reference, so the constructor waits for it here.
    ForkHelper fork(permanent_);
    bool loaded = false;
    fx_->Load(fork);
    fork.Finalize(this, [&] { loaded = true; });
    EXPECT_TRUE(StepUntil([&] { return loaded; }));
  }

  // The file name has to match the `bundle` column of the effect's row, since that is how the row
  // finds its object.
  void Bundle(const std::string& name, const std::string& object) {
    dataFolder_.Write("cache/content/effects/bundle/" + name + ".zbundle",
                      engine::WriteZip({{name + ".object.json", object}}));
  }

  /// The object that a play of `effect` at `at` shows.
  SceneObject& Play(int32_t effect, Vec3 at = {}, std::optional<float> duration = {}) {
    // A pooled object may be lent again, so a new address is no sign of a new play. What counts is
    // being active now and not before: an object back from the pool was hidden when this list was
    // taken.
    const std::vector<SceneObject*> before = Shown(effect);
    fx_->TryGetFX(effect)->PlayParticle(at, kNoRotation, {}, duration);
    for (SceneObject* object : Shown(effect)) {
      if (std::ranges::find(before, object) == before.end()) return *object;
    }
    ADD_FAILURE() << "effect " << effect << " shows nothing new";
    return *before.front();
  }

  /// The active objects of the effect.
  static std::vector<SceneObject*> Shown(int32_t effect) {
    // Only effects 1 and 2 have an object, so this must not be asked about effect 3, which would
    // be taken for smoke.
    const std::string name = effect == 1 ? "Spark" : "Smoke";
    std::vector<SceneObject*> shown;
    for (auto* system : engine::FindComponents<engine::ParticleSystem>(engine::Inactive::Include)) {
      // The spark's particle system sits on a child, while the name and the active flag that
      // matter are those of the topmost object.
      SceneObject* root = &system->Object();
      while (root->Parent()) root = root->Parent();
      if (root->Name() != name || !root->ActiveSelf()) continue;
      // Smoke has one system on its root and another on a child, so the same root is met twice.
      if (std::ranges::find(shown, root) == shown.end()) shown.push_back(root);
    }
    return shown;
  }

  Ref<FXManager> fx_;
};

TEST_F(FXManagerTest, AnEffectStaysForTwoSecondsOrItsLongestParticles) {
  struct Case {
    int32_t effect;
    std::optional<float> duration;
    double back;
  };
  // The spark's 0.5 s is raised to the minimum of 2 s, the smoke keeps its longest system's 3.5 s,
  // and a duration given with the play wins over the minimum, here 1 s.
  for (const Case& c : {Case{1, {}, 2.0}, Case{2, {}, 3.5}, Case{1, 1.0f, 1.0}}) {
    SCOPED_TRACE(c.effect);
    const Ref<SceneObject> shown = &Play(c.effect, {}, c.duration);
    StepSeconds(c.back - 0.1);
    EXPECT_TRUE(shown->ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_EQ(&Play(c.effect), shown.Get());  // back in the pool, and lent again
    // Hides the object just replayed, so that the next case starts with none shown. Three clears
    // stay short of the tenth, which destroys.
    fx_->Clear();
  }
}

TEST_F(FXManagerTest, AnEffectLastsInGameTime) {
  engine::time::SetScale(0.5f);
  const Ref<SceneObject> shown = &Play(1);
  // At half speed the 2 s of the effect take 4 s: after 3.9 s only 1.95 s of game time have
  // passed, after 4.1 s 2.05 s.
  StepSeconds(3.9);
  EXPECT_TRUE(shown->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(shown->ActiveSelf());
  // The scale belongs to the engine, not to the manager, so it is put back here.
  engine::time::SetScale(1);
}

TEST_F(FXManagerTest, APlayTakesItsPlaceAndTheRowsScale) {
  SceneObject& shown = Play(1, {1, 2, 3});
  EXPECT_EQ(shown.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(shown.Rotation(), engine::Quat(1, 0, 0, 0));  // no turn given: unturned
  EXPECT_EQ(shown.LocalScale(), Vec3(2));                 // a zero scale counts as one

  fx_->TryGetFX(1)->PlayParticle({}, engine::Quat(0, 0, 1, 0), Vec3(0.5f));
  ASSERT_EQ(Shown(1).size(), 2u);
  // `Shown` promises no order, so the second object is the one that is not the first.
  SceneObject& second = *Shown(1)[Shown(1)[0] == &shown ? 1 : 0];
  // The scale given is multiplied by the row's: 0.5 * 2 = 1.
  EXPECT_EQ(second.LocalScale(), Vec3(1));
  EXPECT_EQ(second.Rotation(), engine::Quat(0, 0, 1, 0));
}

TEST_F(FXManagerTest, OnlyEveryTenthClearDestroysTheEffects) {
  // The `Ref` turns false once its object is destroyed, which tells a destroyed effect from a
  // hidden one.
  const Ref<SceneObject> shown = &Play(2);
  for (int clear = 1; clear < 10; ++clear) {
    fx_->Clear();
    ASSERT_TRUE(shown);
    EXPECT_FALSE(shown->ActiveSelf());
    EXPECT_EQ(&Play(2), shown.Get());
  }
  fx_->Clear();
  Step();
  EXPECT_FALSE(shown);
  const Ref<SceneObject> fresh = &Play(2);
  fx_->Clear();  // the eleventh only hides
  Step();
  EXPECT_TRUE(fresh);
}

TEST_F(FXManagerTest, TheEndOfALevelTakesItsEffectsBack) {
  const Ref<Context> level = permanent_->CreateChild("Level");
  level->shared.Add<FXSceneManager>();
  // The effect is played through the permanent manager, which outlives the level. The level's own
  // `FXSceneManager` is what links its end to the effects.
  const Ref<SceneObject> shown = &Play(2);
  level->Dispose();
  ASSERT_TRUE(shown);
  EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(FXManagerTest, AReleaseDueBeforeAClearNeverFiresAfterIt) {
  const Ref<SceneObject> first = &Play(1);
  // The first play is due back at 2 s but is cleared at 1 s. The second starts there and is due at
  // 3 s, so at 2.5 s the object must still be active.
  StepSeconds(1);
  fx_->Clear();
  EXPECT_EQ(&Play(1), first.Get());  // lent again, for two more seconds
  StepSeconds(1.5);                  // past the end of the first play
  EXPECT_TRUE(first->ActiveSelf());
  // Had the old release fired, the first object would be in the pool and would be lent here a
  // second time while still in use.
  SceneObject& other = Play(1);
  EXPECT_NE(&other, first.Get());  // the pool holds the first only once
  StepSeconds(1);
  EXPECT_FALSE(first->ActiveSelf());
}

TEST_F(FXManagerTest, AnEffectWithoutObjectGoesBackAtOnce) {
  FXController& sound = *fx_->TryGetFX(3);
  sound.PlayParticle({});
  // Takes the instance that the silent play has already returned, and gives it back so that the
  // next play can use it.
  FXInstance& instance = sound.GetInstance();
  EXPECT_EQ(instance.Object(), nullptr);
  sound.ReleaseInstance(instance);
  sound.PlayParticle({});
  EXPECT_EQ(&sound.GetInstance(), &instance);  // the pool holds one instance, not one a play
}

TEST_F(FXManagerTest, AnItemPlaysOnlyItsEffectsOfTheMoment) {
  const auto item = Store().TryGet<ItemEntry>(5);
  // No moment is titled "zoom", so neither of the item's effects matches. "collision" is moment 1,
  // which effect 2 has, while effect 1 belongs to "hit".
  fx_->PlayItemEffects(*item, "zoom", {});
  EXPECT_TRUE(Shown(1).empty());
  EXPECT_TRUE(Shown(2).empty());
  fx_->PlayItemEffects(*item, "collision", {0, 1, 0});
  EXPECT_TRUE(Shown(1).empty());
  ASSERT_EQ(Shown(2).size(), 1u);
  EXPECT_EQ(Shown(2)[0]->Position(), Vec3(0, 1, 0));
}

TEST_F(FXManagerTest, AHitPlaysTheEffectOfItsProjectileAndSurface) {
  const Ref<CollisionFxController> hits = permanent_->shared.Add<CollisionFxController>();
  CollisionFxEvent::Invoke(*permanent_, 1, 3, Vec3(4, 0, 0));
  EXPECT_TRUE(Shown(2).empty());  // effects are off between levels
  // The event's fields are emptied after the call even when nobody played an effect.
  EXPECT_FALSE(CollisionFxEvent::position);

  hits->CollisionsEnabled = true;
  CollisionFxEvent::Invoke(*permanent_, std::nullopt, std::nullopt, Vec3(4, 0, 0));
  ASSERT_EQ(Shown(2).size(), 1u);  // the defaults: a bullet on concrete
  EXPECT_EQ(Shown(2)[0]->Position(), Vec3(4, 0, 0));
  EXPECT_FALSE(CollisionFxEvent::surface);

  // Two rows match a bullet on metal: one asks for a boss, the other names effect 9, which has no
  // row in `effects`.
  CollisionFxEvent::Invoke(*permanent_, 1, 6, Vec3());
  EXPECT_TRUE(Shown(1).empty());  // metal sparks only on a boss; the missing effect never plays
  CollisionFxEvent::boss = true;
  CollisionFxEvent::Invoke(*permanent_, 1, 6, Vec3());
  EXPECT_EQ(Shown(1).size(), 1u);
}

}  // namespace
}  // namespace zavudu::testing
