/*
 * Runs the instantiation steps directly, one after another, on a RenderHierarchyArgs that is local
 * to the call or prepared by the caller. The steps leave the instance and the meta on that record,
 * and the entry points read them from there. Both forms that take a holder can fall back to
 * Instantiate, which copies the template without meta.
 */
#include <any>

#include "assets/files/file_holder.h"
#include "assets/files/local/files_loading_settings.h"
#include "assets/graphics/render_hierarchy_args.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "core/log/log.h"
#include "core/scene/scene_object_utils.h"
#include "engine/assets/bundle.h"
#include "engine/templates/template.h"

namespace zavudu::RenderHierarchyUtils {
namespace {

using engine::Asset;
using engine::Template;

Asset<Template> HolderTemplate(const FileHolder& holder) {
  // The pointer form of any_cast gives null for an empty value or another type, where the
  // reference form would throw.
  const auto* found = std::any_cast<Asset<Template>>(&holder.bundle);
  return found ? *found : nullptr;
}

/// Steps 1 to 7, each on the same args.
bool RunChain(RenderHierarchyArgs& args) {
  using namespace RenderHierarchySteps;
  // Stops at the first false, so a step here can count on those before it. The queue ignores these
  // results.
  return GetMeta(args) && LoadMetaText(args) && FindTemplate(args) && LoadTemplate(args) &&
         ReadMeta(args) && InstantiateTemplate(args) && Restore(args);
}

bool HasContent(const FileHolder& holder) {
  return holder.loadedAssetBundle || holder.bundle.has_value();
}

}  // namespace

engine::SceneObject* TryInstantiate(FileHolder& holder) {
  if (holder.loadedAssetBundle) {
    if (engine::SceneObject* made = TryInstantiate(*holder.loadedAssetBundle, "").object) {
      return made;
    }
  }
  holder.GetBundle();
  // Checking the type first keeps a holder without a template from reaching the report and the log
  // line in Instantiate.
  return HolderTemplate(holder) ? Instantiate(holder) : nullptr;
}

Instance TryInstantiate(FileHolder& holder, const std::string& nameTag) {
  if (!HasContent(holder)) return {};
  RenderHierarchyArgs args;
  args.SetFile(&holder);
  args.nameTag = nameTag;
  if (RunChain(args)) return {.object = args.result, .meta = args.renderHierarchy};
  return {.object = Instantiate(holder)};
}

Instance TryInstantiate(engine::Bundle& bundle, const std::string& nameTag) {
  RenderHierarchyArgs args;
  args.assetBundle = &bundle;
  args.nameTag = nameTag;
  return TryInstantiate(args);
}

Instance TryInstantiate(RenderHierarchyArgs& args) {
  args.synchronous = FilesLoadingSettings::Mode() == LoadingMode::Sync;
  // The outputs are read from the args, so the meta is returned even if no instance was made.
  RunChain(args);
  return {.object = args.result, .meta = args.renderHierarchy};
}

engine::SceneObject* Instantiate(FileHolder& holder) {
  if (!holder.GetBundle().has_value()) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS,
                "Asset bundle " + holder.args().fileUrl + " is corrupted ot missing");
    return nullptr;
  }
  // Content of another type is only logged, while an empty bundle is reported as corrupt.
  const Asset<Template> main = HolderTemplate(holder);
  if (!main || !main->root) {
    Log::Info("FileHolder.Instantiate() not a game object");
    return nullptr;
  }
  // A copy's materials name their shaders, which are looked up again on this device.
  engine::SceneObject& copy = engine::Instantiate(*main);
  SceneObjectUtils::ReassignShaders(copy);
  return &copy;
}

}  // namespace zavudu::RenderHierarchyUtils
