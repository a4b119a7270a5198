/*
 * Reads the data folder into scopes and gives converters a view of one scope that remembers what
 * they ask for. ScopeSource looks in its own scope first and then in the resources, noting each
 * path in `asked_` whether it is found or not. Inputs turns these notes into lines of hash and
 * path, and Matches works the lines out again to tell whether a stored result still holds.
 */
#include "cook/package/scope.h"

#include "engine/assets/folder_source.h"
#include "engine/files/archive/md5.h"
#include "engine/files/paths.h"
#include "foundation/collections/array_utils.h"
#include "foundation/text/strings.h"

namespace zavudu::cook {
namespace {

/// Stands for the list of files among the paths that were asked for.
constexpr char kListing[] = "*";

}  // namespace

Files ReadFolder(const std::string& folder) {
  const engine::FolderSource source(folder);
  Files files;
  for (const std::string& path : source.FileNames()) {
    // Hidden files, such as those that editors and file managers leave, are no content.
    if (!engine::FileNameOf(path).starts_with('.')) files[path] = source.ReadFile(path);
  }
  return files;
}

std::vector<Scope> ReadScopes(const std::string& dataFolder) {
  std::map<std::string, Scope> bundles;
  for (auto& [path, bytes] : ReadFolder(engine::JoinPath(dataFolder, "bundles"))) {
    const std::vector<std::string> steps = Split(path, '/');
    if (steps.size() < 2) throw engine::DataError("bundles/" + path + ": belongs in bundles/KIND/");
    // Ends at the first dot, so "ui/hero.pack.json" and "ui/hero/a.png" belong to one bundle,
    // "hero".
    const std::string name = steps[1].substr(0, steps[1].find('.'));
    const std::string place = fmt::format("bundles/{}/{}", steps[0], name);
    Scope& bundle = bundles.try_emplace(place, place, steps[0], name).first->second;
    const bool inOwnFolder = steps.size() > 2 && steps[1] == name;
    // "ui/hero/a.png" loses 2 + 1 + 4 + 1 = 8 characters and becomes "a.png". "ui/hero.anim/a.png"
    // loses only 3 and stays "hero.anim/a.png", since the folder's ending may matter to a
    // converter.
    bundle.files[path.substr(steps[0].size() + 1 + (inOwnFolder ? name.size() + 1 : 0))] =
        std::move(bytes);
  }
  std::vector<Scope> scopes;
  scopes.push_back({"resources", "", "", ReadFolder(engine::JoinPath(dataFolder, "resources"))});
  for (auto& [place, bundle] : bundles) scopes.push_back(std::move(bundle));
  return scopes;
}

bool IsPart(std::string_view path) { return engine::FileNameOf(path).starts_with('_'); }

std::vector<std::string> ScopeSource::FileNames() const {
  asked_.insert(kListing);
  return DictionaryKeysToArray(own_.files);
}

std::string ScopeSource::ReadFile(std::string_view path) const {
  if (const std::string* bytes = Use(path)) return *bytes;
  throw engine::DataError(fmt::format("{}: there is no such file", path));
}

const std::string* ScopeSource::Use(std::string_view path) const {
  return FindBytes(*asked_.emplace(path).first);
}

const std::string* ScopeSource::FindBytes(const std::string& path) const {
  for (const Scope* scope : {&own_, &resources_}) {
    if (const auto file = scope->files.find(path); file != scope->files.end()) return &file->second;
  }
  return nullptr;
}

std::string ScopeSource::InputLine(const std::string& path) const {
  // Hashes names only, so an added or removed file counts but an edited one does not. FileNames
  // notes the listing again, which changes nothing while Inputs walks `asked_`.
  if (path == kListing) return engine::Md5Hex(Join(FileNames(), "\n")) + ' ' + path;
  const std::string* bytes = FindBytes(path);
  // A path that was not found is recorded too, so the result no longer holds once such a file
  // appears.
  return (bytes ? engine::Md5Hex(*bytes) : "missing") + ' ' + path;
}

std::string ScopeSource::Inputs() const {
  std::string inputs;
  for (const std::string& path : asked_) inputs += InputLine(path) + '\n';
  return inputs;
}

bool ScopeSource::Matches(const std::string& inputs) const {
  return std::ranges::all_of(SplitNonEmpty(inputs, "\n"), [this](const std::string& line) {
    // Splits at the first space, which ends the hash, so paths may have spaces.
    return line == InputLine(line.substr(line.find(' ') + 1));
  });
}

}  // namespace zavudu::cook
