/*
 * Builds a mob's view from cached bundles and checks the object tree, the clips, the events and
 * the navigation agent that come out of it. It also checks what is left after a second load, a
 * reload, a disposal or an item swap. The fixture writes the bundles and tables and creates the
 * controller but does not load it, so each test chooses when loading starts and under which
 * settings. Most tests then call `LoadAndWait`, which steps until the load's callback has run, and
 * look at the scene or the view.
 */
#include "animation/animators/engine_animator.h"
#include "animation/views/mob_view_controller.h"
#include "assets/files/file_events.h"
#include "assets/files/local/files_loading_settings.h"
#include "content/store/content.h"
#include "core/scenes/scene_tasks.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/scene/scenes.h"
#include "support/engine/motion.h"
#include "support/rules/tables_test.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu::testing {
namespace {

using engine::SceneObject;

/// The mob lists its hat and weapon before its rig, and has gloves for the hands.
constexpr char kContent[] = R"({
  "slots": [{"id": 1, "tech_title": "rig", "rig": 1, "title": ""},
            {"id": 2, "tech_title": "weapon", "title": ""},
            {"id": 5, "tech_title": "hat", "title": ""},
            {"id": 8, "tech_title": "hands", "title": ""}],
  "anchors": [{"id": 1, "tech_title": "rightWeaponAnchor"}, {"id": 2, "tech_title": "hatAnchor"}],
  "anchor_mode": [{"id": 1, "tech_title": "mixed"}],
  "mob_graphics_settings": [{"id": 1, "anchor_mode_default": 1}],
  "item_model": [{"id": 1, "bundle": "rig.zbundle"},
                 {"id": 2, "bundle": "carbine.zbundle", "anchor": 1},
                 {"id": 3, "bundle": "cap.zbundle", "anchor": 2},
                 {"id": 4, "bundle": "gloves.zbundle"},
                 {"id": 5, "bundle": "pistol.zbundle", "anchor": 1}],
  "animations": [{"id": 1, "bundle": "rifleman.zbundle", "root_motion": 1}],
  "item": [{"id": 10, "slot": 1, "model_id": 1, "animation": 1}, {"id": 11, "slot": 2, "model_id": 2},
           {"id": 12, "slot": 5, "model_id": 3}, {"id": 13, "slot": 8, "model_id": 4},
           {"id": 14, "slot": 2, "model_id": 5}],
  "zavudu_mobs": [{"id": 1}],
  "zavudu_mob_items": [{"id": 1, "mob": 1, "item": 12}, {"id": 2, "mob": 1, "item": 11},
                       {"id": 3, "mob": 1, "item": 10}, {"id": 4, "mob": 1, "item": 13}]
})";

// The slot "fire" is the name of a clip in `kMeta`, which is how the state "attack1" comes by its
// length and its contact event.
constexpr char kController[] = R"({"states": {"idle": {"slot": "idle"},
                                             "attack1": {"slot": "fire"}}})";
constexpr char kMeta[] = R"({"layers": [{"states": [{"name": "Idle", "clip": 0},
                                                   {"name": "attack1", "clip": 1}]}],
                             "clips": [{"name": "idle"}, {"name": "fire", "duration": 0.5,
                                        "events": [{"name": "contact", "moment": 0.2}]}]})";

class MobViewTest : public TablesTest {
 protected:
  MobViewTest() {
    Registry().Add<IAnimatorFactory, EngineAnimatorFactory>({.sort = 50});
    // The pistol is cached as well, although the mob does not start with it: a later swap needs
    // its file.
    for (const char* name : {"rig", "carbine", "cap", "gloves", "pistol"}) Cache(name);
    dataFolder_.Write(
        "cache/content/animations/bundle/rifleman.zbundle",
        engine::WriteZip({{"rifleman.controller.json", kController}, {"meta.json", kMeta}}));
    LoadContent(kContent);
    // Counts the files asked for, so that a test can tell whether a second build requested more.
    // The subscription is kept in a member to last as long as the fixture.
    files_ = permanent_->events.Subscribe<FileAdded>(this, [this] { ++requests_; });
    mob_ = std::make_unique<MobViewController>(permanent_, Store().TryGet<ZavuduMobsEntry>(1));
  }

  void Cache(const std::string& name) {
    // The rig's children bear the titles of the `anchors` rows, which is how a model finds the
    // place to hang on. The other models are bare objects named after their bundles.
    const std::string object =
        name == "rig"
            ? R"({"name": "Rig", "children": [{"name": "rightWeaponAnchor"}, {"name": "hatAnchor"}]})"
            : R"({"name": ")" + name + R"("})";
    dataFolder_.Write("cache/content/item_model/bundle/" + name + ".zbundle",
                      engine::WriteZip({{name + ".object.json", object}}));
  }

  void LoadAndWait(MobViewController& controller) {
    bool done = false;
    controller.Load({.callback = {this, [&] { done = true; }}});
    ASSERT_TRUE(StepUntil([&] { return done; }));
  }

  // An object that is missing and one without a parent both give an empty string, so comparing
  // with a parent's name fails in either case.
  static std::string ParentOf(std::string_view name) {
    SceneObject* found = engine::FindObject(name);
    return found && found->Parent() ? found->Parent()->Name() : "";
  }

  std::unique_ptr<MobViewController> mob_;
  Subscription files_;
  int requests_ = 0;
};

TEST_F(MobViewTest, TheModelsHangOnTheRigWhateverTheirOrder) {
  LoadAndWait(*mob_);
  ASSERT_TRUE(mob_->SceneObject());
  EXPECT_EQ(mob_->SceneObject()->Name(), "Rig");
  EXPECT_EQ(ParentOf("carbine"), "rightWeaponAnchor");
  EXPECT_EQ(ParentOf("cap"), "hatAnchor");
  // The gloves' model row names no anchor, so they hang on the rig itself.
  EXPECT_EQ(ParentOf("gloves"), "Rig");
  // Anchors are found whatever the case of the name.
  EXPECT_EQ(mob_->View()->GetAnchor("HATANCHOR")->Name(), "hatAnchor");
  EXPECT_EQ(mob_->ModelId.Id(), 1);
}

TEST_F(MobViewTest, OnlyAMobNearTheNavigationMeshGetsAnAgent) {
  engine::testing::Spawn(R"({"components": {"NavMeshSurface": {}}, "children": [
    {"position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [20, 1, 20]}}}]})");
  // Runs after the surface is spawned, so that there is a mesh to find.
  permanent_->GetSharedObject<SceneModel>()->CheckNavMesh();
  LoadAndWait(*mob_);
  SceneObject& rig = *mob_->SceneObject();
  // The floor is 20 units wide around the origin, so the mesh ends by z = 10. At 25 the rig is at
  // least 15 away, too far; at 16 it is about 6 away and gets its agent.
  rig.SetPosition({0, 0, 25});
  mob_->InitNavmesh();
  EXPECT_FALSE(rig.GetComponent<engine::NavMeshAgent>()) << "more than 10 units off the mesh";
  rig.SetPosition({0, 0, 16});
  mob_->InitNavmesh();
  ASSERT_TRUE(rig.GetComponent<engine::NavMeshAgent>());
  EXPECT_LE(rig.Position().z, 10) << "snapped onto the mesh";
}

TEST_F(MobViewTest, TheClipsOfTheAnimationBundleArePlayable) {
  LoadAndWait(*mob_);
  MobView& view = *mob_->View();
  // The bundle has no ranged state, so "shoot" falls back to the plain attack.
  const ClipRef attack = view.animatorController->TryGetClip("shoot");
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->stateName, "attack1");
  EXPECT_EQ(attack->contactMoment, 0.2f);
  // Comes from `root_motion` in the row of the animation bundle.
  EXPECT_TRUE(view.animatorModel->ApplyRootMotion());
}

TEST_F(MobViewTest, ARequestPlayedAgainRelaysEachEventOnce) {
  LoadAndWait(*mob_);
  AnimatorStatesController& animator = *mob_->View()->animatorController;
  int contacts = 0;
  const Subscription heard = animator.OnAnimationEvent.Subscribe(
      this, [&](const std::string& name) { contacts += name == "contact"; });
  const auto request = std::make_shared<AnimationArgs>("attack1");
  // No step is made between or after the plays, so the clip's own contact at 0.2 s cannot come
  // into the count. The event is raised by hand instead, and one listener per play would make it
  // 3.
  for (int play = 0; play < 3; ++play) ASSERT_TRUE(mob_->Play(request));
  request->InvokeEvent("contact");
  EXPECT_EQ(contacts, 1);
}

TEST_F(MobViewTest, AReloadBuildsAgainFromTheFilesItHas) {
  LoadAndWait(*mob_);
  // Taken after the first load, so that the comparison covers the reload alone.
  const int requested = requests_;
  SceneObject* before = mob_->SceneObject();
  mob_->Reload();
  Step();
  EXPECT_EQ(requests_, requested);
  ASSERT_TRUE(mob_->SceneObject());
  EXPECT_NE(mob_->SceneObject(), before);
  EXPECT_EQ(ParentOf("carbine"), "rightWeaponAnchor");
}

TEST_F(MobViewTest, ALoadDisposesTheViewBeforeIt) {
  LoadAndWait(*mob_);
  const Ref<SceneObject> first = mob_->SceneObject();
  LoadAndWait(*mob_);
  EXPECT_FALSE(first);
  // The single root is the second rig. Parts of the first view left without a parent would be
  // counted here too.
  EXPECT_EQ(engine::Get<engine::Scenes>().Active().Roots().size(), 1u);
}

TEST_F(MobViewTest, AViewDisposedWhileLoadingLeavesNothing) {
  // Loading has to take several steps for this test, so the synchronous mode is switched off and
  // the settings are applied before `Load`.
  FilesLoadingSettings::SetTempSynchronousLoading(false);
  FilesLoadingSettings::SetPreferedMode(LoadingMode::AsyncSoft);
  FilesLoadingSettings::Update();
  bool called = false;
  mob_->Load({.callback = {this, [&] { called = true; }}});
  // Makes sure that the disposal comes in the middle of loading; a finished load would leave
  // nothing to test.
  ASSERT_FALSE(called);
  mob_->Dispose();
  // Gives a load that had gone on regardless the time to finish and show itself.
  StepSeconds(1);
  EXPECT_FALSE(called);
  EXPECT_FALSE(engine::FindObject("Rig"));
  EXPECT_FALSE(mob_->View());
}

TEST_F(MobViewTest, AHandsMirrorTakesOnlyItsSlotsAndFollowsSwaps) {
  LoadAndWait(*mob_);
  MobViewController mirror(permanent_, Store().TryGet<ZavuduMobsEntry>(1));
  // Each bit stands for a slot id: 260 = 4 + 256, which is bits 2 and 8, the weapon and the hands.
  // The hat in slot 5 is left out. The rig is built although bit 1 is not set, since the others
  // hang on it.
  mirror.slotMask = 260;
  mirror.Mirror(*mob_);
  StepSeconds(1);
  ASSERT_TRUE(mirror.SceneObject());
  const auto names = [&] {
    std::vector<std::string> found;
    for (const auto& asset : mirror.View()->Assets()) {
      // An asset may have no object, so it is checked before its name is read.
      if (asset->Instance()) found.push_back(asset->Instance()->Name());
    }
    // Sorted because the order of the assets is not what is tested.
    std::ranges::sort(found);
    return found;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"Rig", "carbine", "gloves"}));
  // Item 14 goes into the weapon slot, so the pistol takes the carbine's place. The change is made
  // on `mob_` alone, and the mirror has to pick it up without another call to `Mirror`.
  mob_->AddItem(Store().TryGet<ItemEntry>(14), true, true);
  StepSeconds(1);
  EXPECT_EQ(names(), (std::vector<std::string>{"Rig", "gloves", "pistol"}));
  mirror.Dispose();
}

}  // namespace
}  // namespace zavudu::testing
