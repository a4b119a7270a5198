/*
 * Checks how a layer turns animator metadata into clip records, how those records are found by
 * state tag, and which bundles and metadata are turned down. The lookup tests build their data in
 * memory through `LayerOf` and hand it to `AddClips`, so they need no files. The refusal tests go
 * through `TrySetData` and `AnimatorData::Parse` instead.
 */
#include "animation/clips/animator_layer_holder.h"

#include "assets/files/file_holder.h"
#include "engine/assets/bundle.h"
#include "engine/files/archive/zip_archive.h"
#include "foundation/text/strings.h"
#include "support/core/core_test.h"

namespace zavudu::testing {
namespace {

/// A layer of these states, each with a clip of its own name.
AnimatorLayerHolder LayerOf(std::vector<std::string> states) {
  AnimatorData data;
  data.layers.emplace_back();
  for (size_t i = 0; i < states.size(); ++i) {
    // State i points at clip i. Position and id are kept equal, so the link holds whichever of
    // them is followed.
    data.layers[0].states.push_back({.name = states[i], .clip = static_cast<int32_t>(i)});
    data.clips.push_back({.id = static_cast<int32_t>(i), .name = ToLower(states[i])});
  }
  data.layers[0].states.push_back({.name = "none", .clip = -1});
  AnimatorLayerHolder layer(AnimatorLayerHolderType::Default);
  layer.AddClips(std::move(data));
  return layer;
}

using AnimatorLayerHolderTest = CoreTest;

std::vector<std::string> Names(const std::vector<ClipRef>& clips) {
  std::vector<std::string> names;
  for (const ClipRef& clip : clips) names.push_back(clip->stateName);
  return names;
}

TEST_F(AnimatorLayerHolderTest, RecordsTakeTheirStateInLowerCaseAndTheirNumber) {
  AnimatorLayerHolder layer = LayerOf({"Attack_Range01", "idle02", "run_back"});
  ASSERT_EQ(layer.clips.size(), 3u);  // the state without a clip has none
  EXPECT_EQ(layer.clips[0]->stateName, "attack_range01");
  // The index is the number at the end of the state's name: "attack_range01" gives 1, "idle02"
  // gives 2, and "run_back", without digits, gives 0.
  EXPECT_EQ(layer.clips[0]->index, 1);
  EXPECT_FALSE(layer.clips[0]->isIdle);
  EXPECT_EQ(layer.clips[1]->index, 2);
  EXPECT_TRUE(layer.clips[1]->isIdle);
  EXPECT_EQ(layer.clips[2]->index, 0);
}

TEST_F(AnimatorLayerHolderTest, TagsMatchBySubstringAndFallBack) {
  AnimatorLayerHolder layer = LayerOf({"attack1", "attack2", "attack_range", "runwalk"});
  // "attack_range" contains the tag too, but ranged attacks are kept out of plain "attack".
  EXPECT_EQ(Names(layer.GetClipsByState("attack")),
            (std::vector<std::string>{"attack1", "attack2"}));
  // No state contains "dig", so the lookup falls back to the attacks.
  EXPECT_EQ(layer.GetClipByState("dig")->stateName, "attack1");
  EXPECT_EQ(layer.GetClipByState("Run"), layer.GetClipByState("run"));
  EXPECT_EQ(Names(layer.GetClipsByState("shoot")), (std::vector<std::string>{"attack_range"}));
  EXPECT_TRUE(layer.GetClipsByState("death").empty());
  EXPECT_EQ(layer.GetIndexedClipByState("attack", 2)->stateName, "attack2");
  EXPECT_FALSE(layer.GetIndexedClipByState("attack", 7));

  AnimatorLayerHolder attacks = LayerOf({"attack", "attack", "attack"});
  // Without a ranged state "shoot" falls back to the plain attacks. Their names carry no numbers,
  // so the three get 0, 1 and 2.
  EXPECT_EQ(attacks.GetClipsByState("shoot").back()->index, 2);  // renumbered from 0
}

TEST_F(AnimatorLayerHolderTest, BundlesWithoutWhatALayerNeedsAreReported) {
  const auto holder = std::make_shared<FileHolder>(
      LoadFileArgs("content/animations/bundle/a.zbundle", FileType::UncompressedBundle));
  AnimatorLayerHolder layer(AnimatorLayerHolderType::Default);
  EXPECT_FALSE(layer.TrySetData(holder, true));
  holder->loadedAssetBundle =
      engine::Bundle::FromMemory(engine::WriteZip({{"meta.json", R"({"layers": [{}]})"}}));
  EXPECT_FALSE(layer.TrySetData(holder, true));
  EXPECT_TRUE(layer.clips.empty());
}

TEST_F(AnimatorLayerHolderTest, MetadataWithoutALayerOrWithAStateBeyondTheClipsIsRefused) {
  // The last case has one clip, so 0 is the highest number a state may use and 1 is refused.
  for (const char* meta : {R"({"clips": [{"name": "idle"}]})", R"({"layers": []})",
                           R"({"layers": [{"states": [{"name": "idle", "clip": 1}]}],
                               "clips": [{"name": "idle"}]})"}) {
    SCOPED_TRACE(meta);
    EXPECT_THROW(AnimatorData::Parse(meta), engine::DataError);
  }
  // A clip of -1 passes the range check, and its state is kept.
  const AnimatorData data = AnimatorData::Parse(
      R"({"layers": [{"states": [{"name": "idle", "clip": 0}, {"name": "none", "clip": -1}]}],
          "clips": [{"name": "idle"}]})");
  EXPECT_EQ(data.layers[0].states.size(), 2u);
}

}  // namespace
}  // namespace zavudu::testing
