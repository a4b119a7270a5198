#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/base/tracked.h"
#include "engine/data/field_types.h"

namespace engine {

/// Assets are immutable and shared. As a field, one is authored by its name.
template <class T>
using Asset = std::shared_ptr<const T>;

/// The file that an asset is being decoded from.
struct AssetFile {
  std::string Read() const;
  DataNode ReadJson() const { return DataNode::Parse(Read(), path); }

  /// Where the file is; names inside it are looked up from here.
  AssetSource& source;
  /// With and without its ending.
  std::string path;
  std::string name;
  /// What follows '#' in the name asked for, for a file that holds several assets.
  std::string part;
};

/// A set of files, and the assets decoded from them. An asset is named by its file's path, with or
/// without the ending. What a source lacks is taken from the resources. An asset type has
///   static constexpr std::string_view kEndings = ".png .svg";
///   static Asset<T> Decode(const AssetFile& file);  // throws DataError
/// A type with a field list and no `Decode` is a configuration asset, read from a ".json" file.
class AssetSource : public Tracked {
 public:
  /// Every file's path, in the source's own order.
  virtual std::vector<std::string> FileNames() const = 0;
  virtual bool HasFile(std::string_view path) const = 0;
  /// Throws `DataError` when the file is missing or cannot be read.
  virtual std::string ReadFile(std::string_view path) const = 0;

  /// Decodes the asset once and keeps it. Null when there is no such file; throws `DataError` when
  /// the file is bad.
  template <class T>
  Asset<T> Find(std::string_view name) {
    return std::static_pointer_cast<const T>(FindAsset(KindOf<T>(), name));
  }
  /// As `Find`, but a missing asset throws too.
  template <class T>
  Asset<T> Load(std::string_view name) {
    Asset<T> asset = Find<T>(name);
    if (!asset) ThrowMissing(KindOf<T>(), name);
    return asset;
  }

  /// The names of this source's own files that have one of `T`'s endings, in order.
  template <class T>
  std::vector<std::string> NamesOf() const {
    return NamesEndingIn(KindOf<T>().endings);
  }

  /// This source's own file for `name` with one of the space-separated `endings`.
  std::optional<AssetFile> Locate(std::string_view name, std::string_view endings);

  /// Drops the assets that nothing else holds.
  void ReleaseUnused();
  /// Drops all of them; those in use live on with their users.
  void ReleaseAll() { assets_.clear(); }

 private:
  struct Kind {
    const std::type_info& type;
    std::string_view endings;
    Asset<void> (*decode)(const AssetFile& file);
  };

  template <class T>
  static Kind KindOf() {
    if constexpr (requires { T::kEndings; }) {
      return {typeid(T), T::kEndings,
              [](const AssetFile& file) -> Asset<void> { return T::Decode(file); }};
    } else {
      return {typeid(T), ".json", [](const AssetFile& file) -> Asset<void> {
                auto asset = std::make_shared<T>();
                LoadValue(*asset, file.ReadJson(), {&file.source});
                return asset;
              }};
    }
  }

  Asset<void> FindAsset(const Kind& kind, std::string_view name);
  std::vector<std::string> NamesEndingIn(std::string_view endings) const;
  [[noreturn]] static void ThrowMissing(const Kind& kind, std::string_view name);

  /// Null while an asset is being decoded.
  std::map<std::pair<std::type_index, std::string>, Asset<void>> assets_;
};

/// The files under "resources" in the running engine's package.
AssetSource& Resources();

/// A file as it is.
struct TextAsset {
  static constexpr std::string_view kEndings = ".txt .json .csv";
  static Asset<TextAsset> Decode(const AssetFile& file);

  std::string text;
};

/// A JSON file, parsed.
struct Document {
  static constexpr std::string_view kEndings = ".json";
  static Asset<Document> Decode(const AssetFile& file);

  DataNode root;
};

/// Authored as the asset's name, or null.
template <class T>
struct FieldTraits<Asset<T>> {
  static void Load(Asset<T>& asset, const DataNode& node, const LoadContext& context) {
    if (node.IsNull()) return asset.reset();
    asset = (context.assets ? *context.assets : Resources()).Find<T>(node.AsText());
    if (!asset) node.Fail("there is no asset \"" + node.AsText() + "\"");
  }
};

}  // namespace engine
