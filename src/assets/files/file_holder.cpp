/*
 * Keeps the loaded forms of one file and stands between its loader task and the requests waiting
 * on it. SetFileGetter subscribes to the task, and the two handlers pass its events on once, then
 * clear the waiting subscribers. GetBundle and SceneName search a loaded bundle by file name
 * endings, while GetSize and CompareTo rank holders by memory. Dispose drops the data but keeps
 * the task object, so State and Done still answer from it.
 */
#include "assets/files/file_holder.h"

#include <filesystem>

#include "assets/files/load_file_task.h"
#include "core/errors/exc.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/images/texture.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

bool EndsWithAny(const std::string& name, std::string_view endings) {
  // Splits the list at spaces: ".a .b" is tested as ".a" from index 0, then as ".b" from index 3.
  for (size_t start = 0; start < endings.size();) {
    size_t end = endings.find(' ', start);
    if (end == std::string_view::npos) end = endings.size();
    const std::string_view ending = endings.substr(start, end - start);
    // Two spaces in a row give an empty ending, which would match every name, so it is skipped.
    if (!ending.empty() && name.ends_with(ending)) return true;
    start = end + 1;
  }
  return false;
}

std::string FirstOfKind(const engine::Bundle& bundle, std::string_view endings) {
  for (const std::string& name : bundle.FileNames()) {
    if (EndsWithAny(name, endings)) return name;
  }
  return {};
}

/// The asset `name` of `bundle` as the kind its name gives: a material, else a text asset; empty
/// when it does not load.
std::any LoadAsset(engine::Bundle& bundle, const std::string& name) {
  if (EndsWithAny(name, engine::Material::kEndings)) {
    if (auto material = bundle.Find<engine::Material>(name)) return material;
    return {};
  }
  if (auto text = bundle.Find<engine::TextAsset>(name)) return text;
  return {};
}

}  // namespace

FileHolder::FileHolder(const LoadFileArgs& args) : args_(args) {
  args_.callback = nullptr;
  args_.parameterlessCallback = nullptr;
}

FileHolder::~FileHolder() {
  if (fileGetter_) Retire(std::move(fileGetter_));
}

LoadState FileHolder::State() const { return fileGetter_ ? fileGetter_->State : LoadState::Idle; }

bool FileHolder::Done() const { return fileGetter_ && fileGetter_->Done; }

float FileHolder::LoadingDuration() const {
  return fileGetter_ ? fileGetter_->EndedAt() - fileGetter_->StartedAt() : 0;
}

void FileHolder::SetFileGetter(std::unique_ptr<LoadFileTask> task) {
  // The old task is unsubscribed before it is retired, so its late events cannot pass for those of
  // the new one.
  startedSubscription_.Dispose();
  loadedSubscription_.Dispose();
  if (fileGetter_) Retire(std::move(fileGetter_));
  fileGetter_ = std::move(task);
  if (!fileGetter_) return;
  loadedSubscription_ = fileGetter_->Loaded.Subscribe(this, &FileHolder::HandleLoaded);
  startedSubscription_ = fileGetter_->Started.Subscribe(this, &FileHolder::HandleStarted);
}

void FileHolder::HandleLoaded() {
  // A requester may let go of the last owner from inside the raise.
  const std::shared_ptr<FileHolder> keepAlive = weak_from_this().lock();
  loadedSubscription_.Dispose();
  Loaded.SafeInvoke();
  // Each waiting request is answered once; what it captured may hold this holder.
  Loaded.Clear();
}

void FileHolder::HandleStarted() {
  const std::shared_ptr<FileHolder> keepAlive = weak_from_this().lock();
  startedSubscription_.Dispose();
  Started.SafeInvoke();
  Started.Clear();
}

void FileHolder::SetBytes(const std::optional<std::string>& bytes, bool force) {
  // Null leaves the kept bytes and the recorded length as they were.
  if (!bytes) return;
  if (force || args_.saveBytes) loadedBytes = bytes;
  bytesSize = static_cast<int64_t>(bytes->size());
}

void FileHolder::SaveAllBytes() {
  // Affects only later SetBytes calls; bytes that have already gone by unkept are not recovered.
  args_.saveBytes = true;
  args_.writeCache = true;
}

void FileHolder::UpdateUrls(const std::string& url) {
  args_.actualUrl = url;
  args_.remoteUrl = url;
}

const std::any& FileHolder::GetBundle() {
  // The first object found is kept, so later calls do not search the bundle again.
  if (bundle.has_value() || !loadedAssetBundle) return bundle;
  engine::Bundle& source = *loadedAssetBundle;
  const std::vector<std::string> names = source.FileNames();
  if (names.empty()) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS,
                Format("Unable to determinate correct asset in {1}:\n{0}", Join(names, "\n"),
                       args_.fileUrl));
    return bundle;
  }
  const std::string templateName = FirstOfKind(source, engine::Template::kEndings);
  if (!templateName.empty()) {
    if (auto found = source.Find<engine::Template>(templateName)) bundle = found;
  }
  // Reached without a template, or with one that did not load; names has at least one entry here.
  if (!bundle.has_value()) bundle = LoadAsset(source, names.front());
  return bundle;
}

std::string FileHolder::SceneName() const {
  if (loadedAssetBundle) {
    const std::string scene = FirstOfKind(*loadedAssetBundle, engine::SceneAsset::kEndings);
    if (!scene.empty()) {
      std::string name = std::filesystem::path(scene).filename().string();
      // Cut at the first dot: maps/Town.v2.scene gives Town, and a name without a dot stays whole.
      return name.substr(0, name.find('.'));
    }
  }
  // The pointer form of any_cast gives null for another kind instead of throwing, so a text or
  // material main object yields an empty name.
  if (const auto* found = std::any_cast<std::shared_ptr<const engine::Template>>(&bundle)) {
    if (*found && (*found)->root) return (*found)->root->Name();
  }
  return {};
}

int64_t FileHolder::GetSize() const {
  if (loadedBytes) return static_cast<int64_t>(loadedBytes->size());
  if (bytesForCache) return static_cast<int64_t>(bytesForCache->size());
  if (loadedTexture) {
    // Counts four bytes a pixel, so 512 by 256 gives 524288; the cast makes the product 64-bit.
    return static_cast<int64_t>(loadedTexture->Width()) * loadedTexture->Height() * 4;
  }
  if (audioClip) return static_cast<int64_t>(audioClip->MemorySize());
  if (loadedAssetBundle) {
    int64_t total = 0;
    for (const std::string& name : loadedAssetBundle->FileNames()) {
      // Each file is read just to be measured, so this can be slow for a large bundle.
      total += static_cast<int64_t>(loadedAssetBundle->ReadFile(name).size());
    }
    return total;
  }
  return 0;
}

int FileHolder::CompareTo(const FileHolder* other) const {
  if (other == this) return 0;
  if (!other) return 1;
  const int64_t mine = GetSize();
  const int64_t theirs = other->GetSize();
  // Sizes 300 and 100 give -1, which puts the larger holder first in an ascending sort.
  return mine > theirs ? -1 : (mine < theirs ? 1 : 0);
}

void FileHolder::Dispose() {
  // A refusal leaves disposed false, so a later call still works once forbidUnload is cleared.
  if (forbidUnload || disposed) return;
  disposed = true;
  loadedBytes.reset();
  bytesForCache.reset();
  loadedText.clear();
  loadedTexture.reset();
  audioClip.reset();
  bundle.reset();
  mainTemplate.reset();
  renderHierarchy.reset();
  loadedAssetBundle.reset();
  if (fileGetter_) fileGetter_->Unload();
  startedSubscription_.Dispose();
  loadedSubscription_.Dispose();
  // Requests still waiting are dropped unanswered, together with whatever their handlers captured.
  Started.Clear();
  Loaded.Clear();
}

}  // namespace zavudu
