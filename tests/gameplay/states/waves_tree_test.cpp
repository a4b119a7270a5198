/*
 * Plays a wave script from a data file against a mobs manager holding six mobs, and checks when
 * the current wave moves on. The fixture registers the catalogs, stores the script as a resource
 * and hands over the mobs; only then does the test attach the tree to a scene object. Each kill is
 * raised by hand and followed by one step, which gives the script its turn.
 */
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "gameplay/damage/damage_args.h"
#include "gameplay/damage/damage_events.h"
#include "gameplay/mobs/mob_fixture.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/states/context_holder_component.h"
#include "gameplay/states/register_states.h"
#include "support/content/data_files.h"

namespace zavudu::testing {
namespace {

class WavesTreeTest : public MobTest {
 protected:
  WavesTreeTest() {
    RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                            engine::Get<engine::BehaviourCatalog>());
    RegisterLevelFlowTasks(engine::Get<engine::BehaviourCatalog>());
    WriteResource("WavesAtOnePosition.tree.json", ReadDataFile("WavesAtOnePosition.tree.json"));
    std::vector<std::unique_ptr<MobController>> mobs;
    // Two of wave 0, a critter, two of wave 1 and one of wave 2.
    for (const auto& [mobId, wave] : {std::pair(1, 0), {1, 0}, {4, 0}, {1, 1}, {1, 1}, {1, 2}}) {
      mobs.push_back(MakeEnemy(mobId, MobSide::Enemy, wave));
      // Kept before the list moves to the manager, so an index follows the list above: 0 and 1 are
      // wave 0, 2 the critter, 3 and 4 wave 1, 5 wave 2.
      mobs_.push_back(mobs.back().get());
    }
    manager_->MobsLoadedHandler(std::move(mobs));
  }

  /// The scene's script, as the scene scan starts it, with two kills a wave.
  void StartScript() {
    engine::SceneObject& root = engine::SceneObject::Create("Arena");
    root.AddComponent<ContextHolderComponent>().contexts.push_back(level_);
    auto& tree = root.AddComponent<engine::BehaviourTree>();
    tree.SetTree(engine::Resources().Load<engine::BehaviourTreeAsset>("WavesAtOnePosition"));
    tree.SetVariable("waveKills", 2);
    Step();
  }

  void Kill(size_t index) {
    DamageArgs args;
    args.damage = 1000;
    args.targetMob = mobs_[index];
    mobs_[index]->TryApplyDamage(args);
    // The event carries its arguments in a static member, so they are set before it is invoked.
    MobWasDamagedEvent::args = args;
    level_->events.Invoke<MobWasDamagedEvent>();
    Step();
  }

  Ref<MobsManager> manager_ = level_->GetSharedObject<MobsManager>();
  std::vector<Ref<MobController>> mobs_;
};

TEST_F(WavesTreeTest, EachWaveComesWhenTheKillsOfTheOneBeforeAreDone) {
  StartScript();
  Kill(0);
  Kill(2);
  EXPECT_EQ(manager_->CurrentWave(), 0) << "the critter is optional";
  Kill(1);
  EXPECT_EQ(manager_->CurrentWave(), 1);
  // The third counted kill in all: a count carried over from wave 0 would already be past two and
  // move on here.
  Kill(3);
  EXPECT_EQ(manager_->CurrentWave(), 1) << "the second counter starts from none";
  Kill(4);
  EXPECT_EQ(manager_->CurrentWave(), 2);
}

}  // namespace
}  // namespace zavudu::testing
