/*
 * Cooks a data folder into two sets of files in memory, the package and the hosting, and can write
 * such a set to disk. Cooker gathers everything in `data_`: Publish puts a file into the hosting
 * and notes its pack, and WriteAssetList later lists those files and copies the ones that ship
 * into the package. Stamped names are kept by their plain address, so that table rows can be
 * resolved against them. WriteFolder then makes a folder match a set, counting what it changed.
 */
#include "cook/package/cooker.h"

#include "cook/package/atlases.h"
#include "cook/package/conversion.h"
#include "cook/package/manifest.h"
#include "cook/package/stamp.h"
#include "cook/tables/deploy_writer.h"
#include "cook/tables/row_resolver.h"
#include "cook/tables/texts.h"
#include "core/config/compile_constants.h"
#include "core/versions/version_util.h"
#include "engine/assets/folder_source.h"
#include "engine/files/archive/md5.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"

namespace zavudu::cook {
namespace {

using engine::DataNode;

constexpr int kBasePack = 1;

/// The game takes the first asset of a kind as a bundle's main one, so the files that are named
/// after the bundle come first, and among them a document ahead of the model that it includes.
std::string Zip(const Scope& bundle) {
  std::vector<engine::ZipEntry> entries;
  for (const auto& [path, bytes] : bundle.files) entries.push_back({path, bytes});
  // False sorts before true. For the bundle "hero", the files "a.json", "hero.glb" and "hero.json"
  // come out as "hero.json", "hero.glb", "a.json". Ties keep the order of the bundle's files.
  std::ranges::stable_sort(entries, {}, [&bundle](const engine::ZipEntry& entry) {
    return std::tuple(!entry.name.starts_with(bundle.name + '.'), IsPart(entry.name),
                      !entry.name.ends_with(".json"));
  });
  return engine::WriteZip(entries);
}

class Cooker {
 public:
  explicit Cooker(const CookOptions& options)
      : options_(options),
        manifest_(Manifest::Read(options.dataFolder)),
        cache_(options.cacheFolder) {}

  // The order matters. ResolveRows is given the stamped names, so assets and scale tables are
  // published before it. WriteAssetList lists what Publish has noted, so it follows the texts,
  // which are the last to be published. The result is moved out, so a Cooker runs once.
  CookedData Run(const IAssemblyScanner& registry) {
    data_.tables = ReadTables(ReadData("tables"), registry, data_.problems);
    CookAssets();
    CookScaleTables();
    ResolveRows(data_.tables, stampedNames_, data_.problems);
    Publish(VersionUtil::GetSettingsUrl(manifest_.version), WriteDeploy(data_.tables));
    CookTexts();
    WriteAssetList();
    WriteVersionInfo();
    return std::move(data_);
  }

 private:
  Files ReadData(std::string_view folder) const {
    return ReadFolder(engine::JoinPath(options_.dataFolder, folder));
  }

  // Fills both maps under the same address, for WriteAssetList looks up the bytes of each address
  // in `packs_` and throws if there are none.
  void Publish(const std::string& address, std::string bytes, int pack = kBasePack) {
    data_.hosting[address] = std::move(bytes);
    packs_[address] = pack;
  }

  void PublishStamped(const std::string& folder, const std::string& name, std::string_view ending,
                      std::string bytes, int pack = kBasePack) {
    // The name is worked out from the bytes, so this must happen before they are moved away.
    const std::string& stamped = stampedNames_[folder + name] = StampedName(name, bytes, ending);
    Publish(folder + stamped, std::move(bytes), pack);
  }

  void CookAssets() {
    data_.scopes = ReadScopes(options_.dataFolder);
    PackAtlases(data_.scopes, cache_);
    Convert(data_.scopes, Stage::Assets, cache_);
    // Scenes are converted in a copy, so that `data_.scopes` keeps the documents as they were
    // before that stage.
    std::vector<Scope> scopes = data_.scopes;
    Convert(scopes, Stage::Scenes, cache_);

    // Emptying the resources is possible only now that both conversions, which look files up in
    // them, are done.
    for (auto& [path, bytes] : scopes.front().files) {
      data_.package["resources/" + path] = std::move(bytes);
    }
    // Does nothing if the resources already have a "version.txt", so an authored one wins.
    data_.package.try_emplace("resources/version.txt", options_.clientVersion);
    // The first scope is the resources, which are no bundle; ReadScopes puts it there even when it
    // has no files.
    for (const Scope& bundle : std::span(scopes).subspan(1)) {
      const auto pack = manifest_.packs.find(bundle.kind + '/' + bundle.name);
      PublishStamped("content/" + bundle.kind + "/bundle/", bundle.name, kBundleEnding,
                     CachedZip(bundle), pack == manifest_.packs.end() ? kBasePack : pack->second);
    }
  }

  // The key has the bundle's name as well as its files, because the name decides their order in
  // the zip.
  std::string CachedZip(const Scope& bundle) const {
    std::string key = "zip " + bundle.name;
    for (const auto& [path, bytes] : bundle.files) key += '\n' + path + engine::Md5Hex(bytes);
    // A hit has at least one file, as the cache answers nothing for an empty entry, so `begin` can
    // be used.
    if (auto cached = cache_.Find(key)) return std::move(cached->begin()->second);
    std::string zip = Zip(bundle);
    cache_.Store(key, {{bundle.name, zip}});
    return zip;
  }

  void CookScaleTables() {
    data_.scaleTables = ReadData("scale_tables");
    for (const auto& [path, bytes] : data_.scaleTables) {
      PublishStamped("content/scale_table/file/", engine::FileStemOf(path), ".csv", bytes);
    }
  }

  void CookTexts() {
    for (const auto& [code, language] :
         ReadLanguages(ReadData("texts"), data_.tables, manifest_.language, data_.problems)) {
      // Only `file` is published and so gets into the asset list; `embedded` goes straight into
      // the package.
      Publish(VersionUtil::GetSettingsUrl(manifest_.version, code, ""), language.file);
      data_.package["resources/langs/embeddedLang_" + code + ".json"] = language.embedded;
    }
  }

  /// A pack ships unless its row says that it does not.
  bool IsPackaged(int pack) const {
    const AuthoredTable* packs = FindTable(data_.tables, "content_pack");
    // The base pack ships whatever its row says, and so does each pack when there is no such
    // table.
    if (pack == kBasePack || !packs) return true;
    const auto row = std::ranges::find(packs->rows, pack, &AuthoredRow::id);
    if (row == packs->rows.end()) return true;
    const DataNode* inBuild = row->cooked.Find("in_build");
    // Once a pack has a row, it ships only with an "in_build" of 1; a row without that member
    // keeps it out.
    return inBuild && inBuild->AsInteger() == 1;
  }

  void WriteAssetList() {
    DataNode assets = DataNode::List();
    std::string packagedPaths;
    for (const auto& [address, pack] : packs_) {
      const std::string& bytes = data_.hosting.at(address);
      DataNode& asset = assets.Append(DataNode::Map());
      asset.Set("k", pack);
      asset.Set("s", IsPackaged(pack));
      // Rounds up to whole units of 1024 bytes: 1 and 1024 bytes give 1, 1025 give 2, and an empty
      // file gives 0.
      asset.Set("kb", static_cast<int>((bytes.size() + 1023) / 1024));
      asset.Set("p", address);
      // A pack that does not ship is still listed above, with "s" false, but its bytes stay in the
      // hosting only.
      if (!IsPackaged(pack)) continue;
      data_.package[address] = bytes;
      packagedPaths += address + '\n';
    }
    DataNode list = DataNode::Map();
    list.Set("deployVersion", manifest_.version);
    list.Set("creationDateUtc", manifest_.released);
    list.Set("assets", std::move(assets));
    data_.package["AssetsModel.txt"] = list.ToJson(2);
    data_.package["resources/AssetsPaths.txt"] = packagedPaths;
  }

  DataNode PublishPatches() {
    DataNode patches = DataNode::List();
    for (const auto& [path, bytes] : ReadData("patches")) {
      // Parsed only for the error that malformed JSON throws; the bytes are published as authored.
      DataNode::Parse(bytes, "patches/" + path);
      const std::string address =
          "patches/" + StampedName(engine::FileStemOf(path), bytes, ".json");
      // Bypasses Publish, so patches are served but do not appear in the asset list.
      data_.hosting[address] = bytes;
      DataNode& patch = patches.Append(DataNode::Map());
      patch.Set("version", engine::FileStemOf(path));
      patch.Set("url", address);
    }
    return patches;
  }

  void WriteVersionInfo() {
    DataNode info = DataNode::Map();
    info.Set("deploy", manifest_.version);
    info.Set("deploy_min", manifest_.version);
    info.Set("env", std::string(CompileConstants::CONTENT_TYPE));
    info.Set("patches", PublishPatches());
    // Comes last, so that members from the manifest win over those set above.
    for (const DataNode& member : manifest_.versionInfo.AsMap()) info.Set(member.Key(), member);
    data_.hosting["versions.info"] = info.ToJson(2);
  }

  // A reference, so the options must outlive the cooker.
  const CookOptions& options_;
  const Manifest manifest_;
  const CookCache cache_;
  CookedData data_;
  StampedNames stampedNames_;
  /// The pack of each address that the game may ask for.
  std::map<std::string, int> packs_;
};

}  // namespace

CookedData Cook(const CookOptions& options, const IAssemblyScanner& registry) {
  return Cooker(options).Run(registry);
}

int WriteFolder(const std::string& folder, const Files& files) {
  int changed = 0;
  for (const auto& [path, bytes] : files) {
    const std::string target = engine::PathInside(folder, path);
    // A missing file differs even from empty bytes, so an empty file is still created.
    if (engine::ReadFileIfPresent(target) == bytes) continue;
    engine::WriteFileAtomically(target, bytes);
    ++changed;
  }
  // Deletes whatever is not in `files`, no matter who put it there. Two files written and one
  // removed answer 3.
  for (const std::string& path : engine::FolderSource(folder).FileNames()) {
    if (files.contains(path)) continue;
    engine::RemoveFile(engine::PathInside(folder, path));
    ++changed;
  }
  return changed;
}

}  // namespace zavudu::cook
