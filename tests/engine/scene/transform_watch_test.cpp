/*
 * Checks how a scene object reports changes of its placement, by a version number that can be
 * compared and by a watcher that is called back. The version must move when a parent moves but not
 * when equal values are set again. A watcher is told once, when the object leaves a given reach or
 * changes scale, and is then dropped.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "support/engine/engine_test.h"

namespace engine::testing {
namespace {

struct CountingWatcher final : TransformWatcher {
  void OnOutgrown() override { ++calls; }
  int calls = 0;
};

using TransformWatchTest = EngineTest;

TEST_F(TransformWatchTest, SettingTheSameValuesLeavesThePlacementAsItWas) {
  SceneObject& parent = SceneObject::Create("Parent");
  SceneObject& child = SceneObject::Create("Child", &parent);
  child.SetLocal({1, 2, 3}, AngleAxis(30, kUp), Vec3(2));
  const uint32_t version = child.PlacementVersion();
  child.SetLocal({1, 2, 3}, AngleAxis(30, kUp), Vec3(2));
  child.SetLocalPosition({1, 2, 3});
  EXPECT_EQ(child.PlacementVersion(), version);
  parent.SetLocalPosition({0, 1, 0});
  // The child itself was not touched, but its place in the world has changed, and whoever cached
  // it must notice.
  EXPECT_NE(child.PlacementVersion(), version);
  EXPECT_EQ(child.Position(), Vec3(1, 3, 3));
}

TEST_F(TransformWatchTest, TellsItsWatcherOnceWhenItGoesFartherOrChangesScale) {
  SceneObject& bone = SceneObject::Create("Bone");
  bone.SetLocalPosition({0, 1, 0});
  CountingWatcher watcher;
  // Each change breaks the watch in its own way: a distance of 1.5 against a reach of 1.2, a scale
  // slightly off 1, and a world position 3 away.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"moved farther",
       [&] {
         bone.SetLocalPosition({0, 1.5f, 0});
       }},
      {"scaled", [&] { bone.SetLocalScale(Vec3(1.01f)); }},
      {"placed farther in the world",
       [&] {
         bone.SetPosition({3, 0, 0});
       }},
  };
  for (const auto& [name, change] : cases) {
    // Undoes the previous case before watching again, so that the reset itself is not counted.
    bone.SetLocal({0, 1, 0}, {}, Vec3(1));
    watcher.calls = 0;
    bone.Watch(&watcher, 1.2f);
    bone.SetLocalRotation(AngleAxis(90, kRight));
    bone.SetLocalPosition({0, 0, 1.1f});
    EXPECT_EQ(watcher.calls, 0) << name << ": turned and moved within reach";
    change();
    // The second call must go unheard, as the first has already ended the watch.
    change();
    EXPECT_EQ(watcher.calls, 1) << name;
    EXPECT_EQ(bone.Watcher(), nullptr) << name;
  }
}

}  // namespace
}  // namespace engine::testing
