/*
 * Finds the file behind an asset's name, decodes it once for each type and shares the result from
 * a cache. A lookup tries the source's own files first and then the resources, which keep what
 * they decode in their own cache. While a decoder runs, its cache entry is null, and that is how
 * an asset that needs itself is noticed.
 */
#include "engine/assets/asset_source.h"

#include <fmt/format.h>

#include "engine/base/type_name.h"

namespace engine {
namespace {

// The views point into `text`, which must outlive them. For ".png .svg" the first round removes
// five characters, the space included; the last word has no space after it, hence the `min`.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    words.push_back(text.substr(0, text.find(' ')));
    text.remove_prefix(std::min(text.size(), words.back().size() + 1));
  }
  return words;
}

// `path` must end in `ending`; nothing here checks it.
std::string WithoutEnding(std::string_view path, std::string_view ending) {
  return std::string(path.substr(0, path.size() - ending.size()));
}

}  // namespace

std::string AssetFile::Read() const { return source.ReadFile(path); }

std::optional<AssetFile> AssetSource::Locate(std::string_view name, std::string_view endings) {
  const size_t hash = name.find('#');
  const std::string part(hash == std::string_view::npos ? "" : name.substr(hash + 1));
  name = name.substr(0, hash);
  for (const std::string_view ending : Words(endings)) {
    std::string path(name);
    // The endings are tried in their order: "ui/icon" with ".png .svg" tries "ui/icon.png", then
    // "ui/icon.svg". An ending already in the name is not added twice.
    if (!name.ends_with(ending)) path += ending;
    if (HasFile(path)) return AssetFile{*this, path, WithoutEnding(path, ending), part};
  }
  return std::nullopt;
}

Asset<void> AssetSource::FindAsset(const Kind& kind, std::string_view name) {
  const std::optional<AssetFile> file = Locate(name, kind.endings);
  if (!file) return this == &Resources() ? nullptr : Resources().FindAsset(kind, name);

  // The type is part of the key, so one file can be held as several kinds of asset, and each '#'
  // part has its own entry.
  const auto [entry, isNew] = assets_.try_emplace({kind.type, file->path + '#' + file->part});
  if (!isNew && !entry->second) throw DataError(fmt::format("{}: refers to itself", file->path));
  if (!isNew) return entry->second;
  try {
    entry->second = kind.decode(*file);
  } catch (...) {
    // A null entry left behind would make the next request report a self-reference instead of
    // decoding again. The iterator is still valid here, since nested decodes that insert into a
    // map do not disturb it.
    assets_.erase(entry);
    throw;
  }
  Asset<void> asset = entry->second;
  if (!asset) assets_.erase(entry);
  return asset;
}

std::vector<std::string> AssetSource::NamesEndingIn(std::string_view endings) const {
  std::vector<std::string> names;
  for (const std::string& path : FileNames()) {
    for (const std::string_view ending : Words(endings)) {
      if (!path.ends_with(ending)) continue;
      names.push_back(WithoutEnding(path, ending));
      // A file is listed once, even if two endings fit it.
      break;
    }
  }
  return names;
}

void AssetSource::ReleaseUnused() {
  // One asset may be the last holder of another.
  while (std::erase_if(assets_, [](const auto& entry) { return entry.second.use_count() == 1; })) {
  }
}

void AssetSource::ThrowMissing(const Kind& kind, std::string_view name) {
  throw DataError(
      fmt::format("{}: there is no such {} ({})", name, TypeName(kind.type), kind.endings));
}

Asset<TextAsset> TextAsset::Decode(const AssetFile& file) {
  return std::make_shared<TextAsset>(TextAsset{file.Read()});
}

Asset<Document> Document::Decode(const AssetFile& file) {
  return std::make_shared<Document>(Document{file.ReadJson()});
}

}  // namespace engine
