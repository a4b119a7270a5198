/*
 * Applies content patches from two sources: an address in `DeployPatchStorage`, fetched as text,
 * and a "LocalPatch" text built into the resources. `LoadPatchTask` goes from `Start` to the load
 * callback `ApplyPatch`, and completes even if the patch is absent, fails to load or cannot be
 * applied, so the chain goes on. The local patch is applied at once, without a download.
 */
#include "content/patches/load_patch_tasks.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "content/deploy/deploy_patch_storage.h"
#include "content/patches/patch_utils_tree_format.h"
#include "core/config/compile_constants.h"
#include "engine/assets/asset_source.h"

namespace zavudu {

void LoadPatchTask::Start() {
  if (!DeployPatchStorage::Url) return Complete();
  LoadFileArgs args(*DeployPatchStorage::Url, FileType::Text, DeployPatchStorage::Hostings);
  // An address without a scheme, as the cooker writes it, lies beside the content files.
  args.useDefaultHosting = args.fileUrl.find("://") == std::string::npos;
  // Empty when the address would leave the cache: then the patch is not cached at all.
  args.absoluteLocalFileName = GetSharedObject<FilesManagerModel>()->GetCachedPath(args.fileUrl);
  if (args.absoluteLocalFileName.empty()) args.readCache = false, args.writeCache = false;
  args.silentLoadOnRelease = true;
  args.callback = {this, &LoadPatchTask::ApplyPatch};
  filesManager_->AddLoadTask(std::move(args));
}

void LoadPatchTask::ApplyPatch(const std::shared_ptr<FileHolder>& fileHolder) {
  // An empty text counts as a failed load, so it is reported and nothing is applied.
  if (!fileHolder || fileHolder->loadedText.empty()) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "Unable to load patch", {}, *DeployPatchStorage::Url);
    return Complete();
  }
  try {
    // The view does not own the text; `fileHolder` keeps it alive during the call.
    PatchUtilsTreeFormat(*context).ApplyPatch(std::string_view(fileHolder->loadedText));
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_WARNING, "Unable to apply patch", error);
  }
  Complete();
}

namespace {

void ApplyLocalPatch(const Context& context) {
  const auto patch = engine::Resources().Find<engine::TextAsset>("LocalPatch");
  if (!patch) return;
  Log::Info("Loading local patch");
  try {
    PatchUtilsTreeFormat(context).ApplyPatch(std::string_view(patch->text));
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_ERROR, error);
  }
}

}  // namespace

void LoadLocalPatchTask::LoadLocalPatch() {
  // Without a "Permanent" context this does nothing.
  if (const auto permanent = Context::root->TryFindContext("Permanent"))
    ApplyLocalPatch(*permanent);
}

void LoadLocalPatchTask::Body() {
  // Outside the editor this step changes nothing; there the local patch is applied only through
  // `LoadLocalPatch`.
  if (CompileConstants::EDITOR) ApplyLocalPatch(*context);
}

}  // namespace zavudu
