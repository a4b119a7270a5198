/*
 * Cooks small data folders and checks what the build writes under its output folder: the cache,
 * the package and the hosting. The tests cover which inputs change a bundle's stamp, how faults
 * are reported, the samples of a cooked loop, the order of a scene's bundle and the listing of
 * packs left out of the package. Each test authors its files before it builds, and a later build
 * in the same test works on the folders that the earlier one left.
 */
#include <sys/stat.h>

#include "engine/files/archive/zip_archive.h"
#include "engine/navigation/nav_mesh.h"
#include "tools/cook/cook_test.h"

namespace zavudu::testing {
namespace {

using engine::ZipEntry;
using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class CookPackageTest : public CookTest {
 protected:
  /// An entry that is written again is a new file.
  std::set<ino_t> CacheFiles() const {
    // Inode numbers tell a file that was replaced from one left alone, even when its name and
    // bytes are the same.
    std::set<ino_t> files;
    for (const auto& entry : std::filesystem::directory_iterator(out_ / "cache")) {
      struct stat status {};
      stat(entry.path().c_str(), &status);
      files.insert(status.st_ino);
    }
    return files;
  }
};

// Matches an entry by its name alone, whatever its bytes.
auto Named(const char* name) { return Field(&ZipEntry::name, name); }

TEST_F(CookPackageTest, AStampChangesExactlyWithWhatItsBundleIsMadeFrom) {
  Author({{"resources/_beep.sound.json", R"({"length": 0.01, "voices": [{}]})"},
          {"bundles/sound/beep.sound.json", R"({"include": "_beep"})"},
          {"bundles/sound/hiss.sound.json", R"({"length": 0.01, "voices": [{"wave": "Noise"}]})"}});
  Build();
  const auto beep = Packaged("content/sound/bundle/beep");
  const auto hiss = Packaged("content/sound/bundle/hiss");
  EXPECT_THAT(beep.first, ::testing::MatchesRegex(".*/beep_[0-9]{8}_[0-9]{6}\\.zbundle"));
  EXPECT_THAT(engine::ReadZip(beep.second), ElementsAre(Named("beep.wav")));
  EXPECT_FALSE(Package().contains("resources/_beep.sound.json"));

  const auto cached = CacheFiles();
  // With nothing edited, the build changes no output and writes no cache entry again.
  EXPECT_EQ(Build().changedFiles, 0);
  EXPECT_EQ(CacheFiles(), cached);
  // Without the cache everything is cooked afresh, and the result must still equal what is there,
  // so stamps and bytes cannot depend on the cache.
  std::filesystem::remove_all(out_ / "cache");
  EXPECT_EQ(Build().changedFiles, 0);

  // Only the included file changes. The stamp of beep must follow it through the include, while
  // hiss keeps both its address and its bytes.
  Author({{"resources/_beep.sound.json", R"({"length": 0.02, "voices": [{}]})"}});
  Build();
  EXPECT_NE(Packaged("content/sound/bundle/beep").first, beep.first);
  EXPECT_EQ(Packaged("content/sound/bundle/hiss"), hiss);
}

TEST_F(CookPackageTest, EveryBadRecipeIsNamed) {
  Author({{"bundles/sound/a/a.sound.json", "{\n\"voices\": [{\"wave\": \"Round\"}]}"},
          {"resources/b.sound.json", R"({"tracks": [{"voices": [{}], "notes": "H4"}]})"}});
  EXPECT_THAT([this] { Build(); },
              ::testing::ThrowsMessage<engine::DataError>(
                  AllOf(HasSubstr("bundles/sound/a/a.sound.json:2: "),
                        HasSubstr("resources/b.sound.json:1: \"H4\" is not a note"))));
}

TEST_F(CookPackageTest, ALoopLastsItsStepsAndSoundsItsNotes) {
  // The bar line takes no step, so there are four: A3, A3 held, a rest and A4. Full gate and no
  // release keep each note to its own steps, so the rest is silent.
  Author({{"resources/loop.sound.json", R"({"rate": 8000, "tempo": 120, "loop": true, "tracks": [
      {"voices": [{"release": 0}], "notes": "A3 - | . A4", "gate": 1}]})"}});
  Build();
  constexpr size_t kHeader = 44;
  // A quarter of a second at 8000 samples a second, half a beat at tempo 120.
  constexpr size_t kStep = 2000;
  const std::string wav = Package().at("resources/loop.wav");
  ASSERT_EQ(wav.size(), kHeader + 2 * 4 * kStep);

  std::array<int, 4> cycles{};
  // Samples are 16 bits, low byte first, so the sign is the top bit of the second byte.
  const auto negative = [&](size_t sample) { return (wav[kHeader + 2 * sample + 1] & 0x80) != 0; };
  // Each fall from positive to negative counts one cycle. A3 is 220 Hz, which gives 55 in a
  // quarter of a second, and A4 is 440 Hz, which gives 110.
  for (size_t i = 1; i < 4 * kStep; ++i) cycles[i / kStep] += negative(i) && !negative(i - 1);
  EXPECT_THAT(cycles, ElementsAre(55, 55, 0, 110));
  EXPECT_THAT(cook::CheckContent(Options()).lines, IsEmpty());
}

TEST_F(CookPackageTest, ASceneGetsItsNavigationMeshAndComesFirstInItsBundle) {
  Author({{"bundles/bioms/yard/floor.object.json",
           R"({"components": {"BoxCollider": {"size": [8, 1, 8]}}})"},
          {"bundles/bioms/yard/yard.scene.json", R"({"children": [{}, {
              "components": {"NavMeshSurface": {}}, "children": [{"include": "floor"}]}]})"}});
  Build();
  const auto files = engine::ReadZip(Packaged("content/bioms/bundle/yard").second);
  // By name the floor would come before the yard, so this order is not alphabetical. The surface
  // is the second child, so the 0 is not its place among the children.
  ASSERT_THAT(files, ElementsAre(Named("yard.scene.json"), Named("yard.0.navmesh"),
                                 Named("floor.object.json")));
  // The scene must name the mesh exactly as the bundle's entry does.
  EXPECT_THAT(files[0].bytes, HasSubstr(R"("baked":"yard.0.navmesh")"));
  EXPECT_NO_THROW(engine::NavMesh(files[1].bytes, "yard"));
}

TEST_F(CookPackageTest, APackThatIsNotInTheBuildIsListedAndOnlyHosted) {
  // The pack's number, 2, ties the bundle to the table row that keeps it out of the build.
  Author({{"content.json", R"({"version": "1.2.3", "packs": {"effects/late": 2}})"},
          {"tables/packs.json", R"({"content_pack": [{"id": 2, "in_build": 0}]})"},
          {"bundles/effects/late.txt", "late"},
          {"patches/1.2.3.json", "{}"}});
  Build();
  const auto list = engine::DataNode::Parse(Package().at("AssetsModel.txt"), "");
  const cook::Files hosting = cook::ReadFolder(out_ / "hosting");
  EXPECT_EQ(list.At("deployVersion").AsText(), "1.2.3");
  ASSERT_EQ(list.At("assets").AsList().size(), 3u);
  // The late bundle is listed with its pack's number and "s" false; the others carry 1 and true.
  // The package holds just those marked true, the hosting all three.
  for (const auto& asset : list.At("assets").AsList()) {
    const std::string& address = asset.At("p").AsText();
    const bool late = address.starts_with("content/effects/");
    EXPECT_EQ(asset.At("k").AsInteger(), late ? 2 : 1);
    EXPECT_EQ(asset.At("s").AsBool(), !late);
    EXPECT_EQ(Package().contains(address), !late);
    EXPECT_TRUE(hosting.contains(address));
  }
  // The patch's listed address has to be the path of a file in the hosting folder.
  const auto info = engine::DataNode::Parse(hosting.at("versions.info"), "");
  EXPECT_TRUE(hosting.contains(info.At("patches").AsList().at(0).At("url").AsText()));
}

}  // namespace
}  // namespace zavudu::testing
