#include <string_view>
#include <utility>

#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/physics_controller.h"
#include "support/app/game_test.h"

// What the first level's props and enemies take from their bundles in the real game: the render
// meta of a model bundle, and the surface that a hit on a prop strikes.

namespace zavudu::testing {
namespace {

class SceneDressingTest : public GameTest {
 protected:
  /// The first level, once its enemies have shown.
  void PlayFirstLevel() {
    StartAndPlay();
    const auto mobs = Root().TryFindServiceDebug<MobsManager>();
    ASSERT_TRUE(StepUntil([&] { return !mobs->EnemyMobs().empty(); }));
    Step(30);
  }

  /// Whether the effect whose root is named `effect` shows: an active particle system on its root
  /// or one of the root's children.
  static bool Showing(std::string_view effect) {
    for (engine::ParticleSystem* system : engine::FindComponents<engine::ParticleSystem>()) {
      const engine::SceneObject& object = system->Object();
      if (object.Name() == effect || (object.Parent() && object.Parent()->Name() == effect))
        return true;
    }
    return false;
  }
};

TEST_F(SceneDressingTest, TheGunnersBeretsAreRimLitAsTheirBundlesRenderMetaSays) {
  PlayFirstLevel();
  int berets = 0;
  for (engine::Renderer* renderer : engine::FindComponents<engine::Renderer>()) {
    const engine::SceneObject* hat = &renderer->Object();
    if (hat->Name() != "hat" || !hat->Parent() || hat->Parent()->Name() != "hat_beret") continue;
    ++berets;
    const engine::Material& felt = *renderer->SharedMaterials()[0];
    EXPECT_EQ(felt.GetShader().name, "Lit/Rim");
    EXPECT_NEAR(felt.GetFloat("_RimMin"), 0.45f, 1e-6f);
    EXPECT_NEAR(felt.GetColor("_RimColor").b, 0xA8 / 255.0f, 1e-6f);
  }
  EXPECT_GT(berets, 0);
}

TEST_F(SceneDressingTest, AHitOnACrateThrowsWoodChipsAndOneOnABarrelMetalSparks) {
  PlayFirstLevel();
  const auto physics = Root().TryFindServiceDebug<PhysicsController>();
  MobController* player = Root().TryFindServiceDebug<PlayerMobHolder>()->Mob.Get();
  for (const auto& [prop, effect] : {std::pair{"Crate", "HitWood"}, {"Barrel", "HitMetal"}}) {
    engine::SceneObject* object = engine::FindObject(prop);
    ASSERT_NE(object, nullptr) << prop;
    engine::RaycastHit hit{.point = object->Position(), .normal = engine::Vec3(0, 0, -1)};
    hit.collider = object->GetComponent<engine::Collider>();
    ASSERT_TRUE(hit.collider) << prop;
    ASSERT_TRUE(StepUntil([&] { return !Showing(effect); })) << prop;
    physics->PlayHitFX(hit, player);
    EXPECT_TRUE(StepUntil([&] { return Showing(effect); }, 120)) << prop;
  }
}

}  // namespace
}  // namespace zavudu::testing
