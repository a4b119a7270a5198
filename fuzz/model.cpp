// A glTF model, binary or text, decoded as the game decodes one from its resources.

#include "engine/models/model.h"

#include <string>
#include <vector>

#include "common/fuzz_setup.h"
#include "engine/assets/asset_source.h"

using namespace zavudu;

namespace {

/// A source whose one file is the input.
class InputSource final : public engine::AssetSource {
 public:
  // Copies no input: `bytes` is only viewed and must outlive the source.
  InputSource(std::string path, std::string_view bytes) : path_(std::move(path)), bytes_(bytes) {}

  std::vector<std::string> FileNames() const override { return {path_}; }
  bool HasFile(std::string_view path) const override { return path == path_; }
  std::string ReadFile(std::string_view path) const override {
    // A request for any file but the input, such as one that the model refers to, ends here and
    // never reaches the disk.
    if (path != path_) throw engine::DataError(std::string(path) + ": no such file");
    return std::string(bytes_);
  }

 private:
  std::string path_;
  std::string_view bytes_;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  // Binary glTF begins with these four bytes. Such input is named "fuzzed.glb"; anything else,
  // empty input included, becomes "fuzzed.gltf".
  const bool binary = bytes.starts_with("glTF");
  const std::string name = "fuzzed";
  InputSource source(name + (binary ? ".glb" : ".gltf"), bytes);
  return fuzz::Refusing([&] {
    // The path has to equal the one given to the source, or ReadFile would refuse the input
    // itself.
    engine::Model::Decode({source, name + (binary ? ".glb" : ".gltf"), name, ""});
  });
}
