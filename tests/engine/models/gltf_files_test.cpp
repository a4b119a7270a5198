/*
 * Loads every sample glTF file below a system folder and compares the outcome with a table of
 * expected faults. A file missing from the table must load, and a listed one must fail with a
 * DataError that names the file and the reason.
 */
#include <filesystem>
#include <map>

#include "engine/assets/folder_source.h"
#include "engine/data/data_error.h"
#include "engine/models/model.h"
#include "support/engine/engine_test.h"

namespace engine::testing {
namespace {

namespace fs = std::filesystem;

/// The glTF 2 files of Debian's assimp-testmodels: a fair sample of what exporters write, and of
/// how files go wrong.
const fs::path kSamples = "/usr/share/assimp/models/glTF2";

std::vector<fs::path> SampleFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSamples)) {
    const std::string ending = entry.path().extension();
    if (ending == ".gltf" || ending == ".glb") files.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting makes runs and their messages comparable.
  std::ranges::sort(files);
  return files;
}

/// The files that are broken or need an extension, and what their error must say.
const std::map<std::string, std::string> kFaults = {
    {"BoxTextured-glTF-techniqueWebGL/BoxTextured.gltf", "needs the extension KHR_technique_webgl"},
    {"BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb", "is not finite"},
    {"IndexOutOfRange/AllIndicesOutOfRange.gltf", "a vertex index is out of range"},
    {"IndexOutOfRange/IndexOutOfRange.gltf", "a vertex index is out of range"},
    {"MissingBin/BoxTextured.gltf", "BoxTextured0.bin"},
    {"RecursiveNodes/RecursiveNodes.gltf", "node 0 is its own ancestor"},
    {"SchemaFailures/sceneWrongType.gltf", "not a sound glTF 2 file"},
    {"TestNoRootNode/NoScene.gltf", "there is no scene 0"},
    {"draco/2CylinderEngine.gltf", "not a sound glTF 2 file"},
};

using GltfFilesTest = EngineTest;

TEST_F(GltfFilesTest, SoundFilesLoadAndBrokenOnesSayWhatIsWrong) {
  const std::vector<fs::path> files = SampleFiles();
  // With few or no files the loop below would pass having checked next to nothing.
  ASSERT_GT(files.size(), 40u) << "assimp-testmodels is not installed";
  for (const fs::path& file : files) {
    // The path relative to the sample folder is the key in kFaults, as the same file name occurs
    // in several folders.
    const std::string name = fs::relative(file, kSamples);
    // The source is rooted at the file's own folder, where the buffers and images it refers to by
    // relative path are looked up.
    FolderSource source(file.parent_path());
    const auto fault = kFaults.find(name);
    try {
      const auto model = source.Load<Model>(file.filename().string());
      EXPECT_EQ(fault, kFaults.end()) << name << " loaded";
      EXPECT_TRUE(model->objects.IsMap()) << name;
    } catch (const DataError& error) {
      // This must stop the test, because the next line reads through the iterator, which end()
      // does not allow.
      ASSERT_NE(fault, kFaults.end()) << name << ": " << error.what();
      EXPECT_THAT(error.what(), ::testing::HasSubstr(fault->second)) << name;
      EXPECT_THAT(error.what(), ::testing::StartsWith(file.filename().string() + ": ")) << name;
    }
  }
}

}  // namespace
}  // namespace engine::testing
