/*
 * Parses a glTF file, text or binary, and gives checked access to its contents. Neighbouring files
 * are fetched through callbacks into the asset source. `ReadFloats` is the path that numbers take:
 * it looks up the accessor, has `Bytes` check the range, converts each stored type to float
 * through `Layout` and then lays sparse replacements on top. Names are made unique once, in the
 * constructor, so that meshes and clips refer to a node alike.
 */
#include "engine/models/gltf_file.h"

#include <cstring>

#include "engine/files/paths.h"

namespace engine {
namespace {

/// Whole numbers up to here are exact as floats, so indices can be read as any other number.
constexpr size_t kMaxElements = 1 << 24;

/// The file's neighbours come from its asset source and never straight from the disk.
tinygltf::FsCallbacks NeighboursIn(AssetSource& source) {
  tinygltf::FsCallbacks callbacks{};
  callbacks.user_data = &source;
  callbacks.ExpandFilePath = [](const std::string& path, void*) {
    // Relative paths lose a leading "./", so "./skin.png" and "skin.png" ask for the same asset.
    return path.starts_with("./") ? path.substr(2) : path;
  };
  callbacks.FileExists = [](const std::string& path, void* assets) {
    return static_cast<AssetSource*>(assets)->HasFile(path);
  };
  callbacks.ReadWholeFile = [](std::vector<unsigned char>* out, std::string*,
                               const std::string& path, void* assets) {
    const std::string bytes = static_cast<AssetSource*>(assets)->ReadFile(path);
    out->assign(bytes.begin(), bytes.end());
    return true;
  };
  return callbacks;
}

template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
  T value;
  // Copied rather than cast, because the bytes may not be aligned for `T`.
  std::memcpy(&value, bytes, sizeof value);
  const auto number = static_cast<float>(value);
  // Signed types have one more step below zero than above: the byte -128 gives -128 / 127, just
  // under -1, and is raised to -1. An unsigned 255 gives exactly 1.
  return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f)
                    : number;
}

float ReadNumber(const unsigned char* bytes, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    default: return ReadAs<uint32_t>(bytes, false);
  }
}

/// How an accessor's elements are laid out.
struct Layout {
  explicit Layout(const tinygltf::Accessor& accessor)
      : type(accessor.componentType),
        normalized(accessor.normalized),
        numberSize(tinygltf::GetComponentSizeInBytes(type)),
        numbers(tinygltf::GetNumComponentsInType(accessor.type)) {}

  // tinygltf answers -1 for a type it does not know, which becomes a huge `size_t` and fails here.
  // Eight-byte numbers fail too, so `ReadNumber` never needs more than four bytes.
  bool IsKnown() const { return numberSize <= 4 && numbers <= 16; }
  size_t Size() const { return numberSize * numbers; }
  // Writes only what the element has and leaves the rest of `out` as it was. That is how a
  // three-number colour read with width 4 keeps an alpha of 1.
  void Read(const unsigned char* element, float* out, size_t width) const {
    for (size_t i = 0; i < std::min(width, numbers); ++i) {
      out[i] = ReadNumber(element + i * numberSize, type, normalized);
    }
  }

  // `numberSize` is computed from `type`, so `type` must stay declared before it.
  int type;
  bool normalized;
  size_t numberSize;
  size_t numbers;
};

}  // namespace

GltfFile::GltfFile(const AssetFile& file) : path_(file.path) {
  const std::string bytes = file.Read();
  const auto size = static_cast<unsigned>(bytes.size());
  const std::string folder = FolderOf(path_);
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(NeighboursIn(file.source));
  std::string error;
  std::string warning;
  const bool parsed =
      bytes.starts_with("glTF")
          ? parser.LoadBinaryFromMemory(&data_, &error, &warning,
                                        reinterpret_cast<const unsigned char*>(bytes.data()), size,
                                        folder)
          : parser.LoadASCIIFromString(&data_, &error, &warning, bytes.data(), size, folder);
  if (!parsed) Fail("not a sound glTF 2 file: " + error.substr(0, error.find('\n')));
  // A required extension changes how the file must be understood, so an unsupported one stops the
  // load. Merely used extensions are ignored.
  for (const std::string& extension : data_.extensionsRequired) {
    if (extension != "KHR_materials_unlit") Fail("needs the extension " + extension);
  }

  UniqueNames names;
  for (const tinygltf::Node& node : data_.nodes)
    nodeNames_.push_back(names.Take(node.name, "Node"));
}

void GltfFile::Fail(std::string_view problem) const {
  throw DataError(fmt::format("{}: {}", path_, problem));
}

const unsigned char* GltfFile::Bytes(int viewIndex, size_t offset, size_t count, size_t size,
                                     size_t stride) const {
  const tinygltf::BufferView& view = At(data_.bufferViews, viewIndex, "buffer view");
  const std::vector<unsigned char>& buffer = At(data_.buffers, view.buffer, "buffer").data;
  // Lengths are compared by subtraction, since adding a huge offset could wrap round. The last
  // element needs no padding after it: 3 elements of 12 bytes at stride 16 take 2 * 16 + 12 = 44
  // bytes. A negative count passed in turns into a huge one and is refused.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset ||
      offset > view.byteLength || count > kMaxElements ||
      (count > 0 && (count - 1) * stride + size > view.byteLength - offset)) {
    Fail(fmt::format("data lies outside buffer view {}", viewIndex));
  }
  return buffer.data() + view.byteOffset + offset;
}

std::vector<float> GltfFile::ReadFloats(int index, size_t width) const {
  const tinygltf::Accessor& accessor = At(data_.accessors, index, "accessor");
  const Layout layout(accessor);
  if (!layout.IsKnown()) Fail(fmt::format("accessor {} has an unknown type", index));
  // Tested before the allocation below, so a false count cannot ask for vast memory.
  if (accessor.count > kMaxElements) Fail(fmt::format("accessor {} is too long", index));

  // An accessor without a buffer view is all zeros by the glTF standard, often with sparse values
  // to follow. Otherwise the ones show through wherever an element has fewer numbers than `width`.
  std::vector<float> floats(accessor.count * width, accessor.bufferView < 0 ? 0 : 1);
  if (accessor.bufferView >= 0) {
    const size_t given = At(data_.bufferViews, accessor.bufferView, "buffer view").byteStride;
    // A stride of 0 means that the elements are packed one after another.
    const size_t stride = given ? given : layout.Size();
    const unsigned char* bytes =
        Bytes(accessor.bufferView, accessor.byteOffset, accessor.count, layout.Size(), stride);
    for (size_t i = 0; i < accessor.count; ++i) {
      layout.Read(bytes + i * stride, &floats[i * width], width);
    }
  }
  if (accessor.sparse.isSparse) ApplySparse(accessor, width, floats);
  // Comes after the sparse values so that they are covered too. Callers can then compare and sort
  // the numbers without meeting a not-a-number.
  if (!std::ranges::all_of(floats, [](float number) { return std::isfinite(number); })) {
    Fail(fmt::format("accessor {} holds a number that is not finite", index));
  }
  return floats;
}

void GltfFile::ApplySparse(const tinygltf::Accessor& accessor, size_t width,
                           std::vector<float>& floats) const {
  const auto& [count, isSparse, indices, values] = accessor.sparse;
  const Layout layout(accessor);
  const size_t indexSize = tinygltf::GetComponentSizeInBytes(indices.componentType);
  if (indexSize > 4) Fail("sparse indices have an unknown type");
  // Sparse indices and values are packed tightly, so the size of an element doubles as its stride.
  const auto* places = Bytes(indices.bufferView, indices.byteOffset, count, indexSize, indexSize);
  const auto* bytes =
      Bytes(values.bufferView, values.byteOffset, count, layout.Size(), layout.Size());
  for (int i = 0; i < count; ++i) {
    const float place = ReadNumber(places + i * indexSize, indices.componentType, false);
    // Written as a negation so that a not-a-number, which fails both comparisons, is refused as
    // well.
    if (!(place >= 0 && place < accessor.count)) Fail("a sparse index is out of range");
    layout.Read(bytes + i * layout.Size(), &floats[static_cast<size_t>(place) * width], width);
  }
}

// Characters are replaced before the name is checked, so "a/b" and "a$b" clash and become "a_b"
// and "a_b_2". A number already in use is skipped for the next one.
std::string UniqueNames::Take(std::string wanted, std::string_view fallback) {
  if (wanted.empty()) wanted = fallback;
  std::ranges::replace_if(
      wanted, [](char c) { return c == '/' || c == '$'; }, '_');
  std::string name = wanted;
  for (int number = 2; !taken_.insert(name).second; ++number) {
    name = fmt::format("{}_{}", wanted, number);
  }
  return name;
}

}  // namespace engine
