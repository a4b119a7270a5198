#pragma once

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_source.h"
#include "engine/math/vector.h"

namespace engine {

/// A parsed glTF file whose every index and byte range is checked on use. All faults are thrown as
/// `DataError`s that name the file.
class GltfFile {
 public:
  explicit GltfFile(const AssetFile& file);

  const tinygltf::Model& Data() const { return data_; }
  const std::string& Path() const { return path_; }
  [[noreturn]] void Fail(std::string_view problem) const;

  /// `what` names the kind of item in the error.
  template <class T>
  const T& At(const std::vector<T>& items, int index, std::string_view what) const {
    if (index < 0 || static_cast<size_t>(index) >= items.size()) {
      Fail(fmt::format("there is no {} {}", what, index));
    }
    return items[index];
  }

  /// An accessor's elements with `width` numbers each; numbers that it lacks are 1.
  std::vector<float> ReadFloats(int accessor, size_t width) const;
  /// The same as vectors, quaternions or matrices.
  template <class T>
  std::vector<T> Read(int accessor) const {
    const std::vector<float> floats = ReadFloats(accessor, sizeof(T) / sizeof(float));
    std::vector<T> items(floats.size() * sizeof(float) / sizeof(T));
    std::copy(floats.begin(), floats.end(), reinterpret_cast<float*>(items.data()));
    return items;
  }

  const std::string& NodeName(int node) const { return At(nodeNames_, node, "node"); }

 private:
  /// The `count` runs of `size` bytes that start `stride` apart, from `offset` in a buffer view.
  const unsigned char* Bytes(int view, size_t offset, size_t count, size_t size,
                             size_t stride) const;
  void ApplySparse(const tinygltf::Accessor& accessor, size_t width,
                   std::vector<float>& floats) const;

  std::string path_;
  tinygltf::Model data_;
  std::vector<std::string> nodeNames_;
};

/// Hands out names that differ from one another and that can stand in a path or a document.
class UniqueNames {
 public:
  std::string Take(std::string wanted, std::string_view fallback);

 private:
  std::set<std::string> taken_;
};

// Between glTF's right-handed space and the engine's, either way: x is mirrored.
inline Vec3 MirrorX(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Quat MirrorX(Quat turn) { return {turn.w, turn.x, -turn.y, -turn.z}; }
inline Mat4 MirrorX(const Mat4& matrix) {
  const Mat4 mirror = ComposeMatrix({}, {}, {-1, 1, 1});
  return mirror * matrix * mirror;
}

}  // namespace engine
