#include <any>

#include "assets/files/file_holder.h"
#include "assets/graphics/bundles_developer_settings.h"
#include "assets/graphics/graphics_bundle_instance_logger.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "core/log/log.h"
#include "engine/assets/bundle.h"
#include "engine/data/data_error.h"
#include "engine/templates/template.h"

namespace zavudu::RenderHierarchyUtils {
namespace {

using engine::Asset;
using engine::Template;

constexpr std::string_view kMetaName = "renderHiearchyMeta";

/// One instantiation on its way through the steps, which stop at the first that fails.
struct RenderHierarchyArgs {
  /// Takes the holder's template when none is known yet.
  void SetFile(FileHolder* holder) {
    file_ = holder;
    if (file_ && !template_) template_ = file_->mainTemplate;
  }
  /// Also kept on the holder.
  void SetTemplate(Asset<Template> found) {
    template_ = std::move(found);
    if (template_ && file_) file_->mainTemplate = template_;
  }

  engine::Bundle* assetBundle = nullptr;
  std::string templatePath;
  std::shared_ptr<RenderHierarchy> renderHierarchy;
  engine::SceneObject* result = nullptr;
  Asset<engine::TextAsset> textAsset;
  FileHolder* file_ = nullptr;
  Asset<Template> template_;
  std::string nameTag;
};

Asset<Template> HolderTemplate(const FileHolder& holder) {
  const auto* found = std::any_cast<Asset<Template>>(&holder.bundle);
  return found ? *found : nullptr;
}

bool GetMeta(RenderHierarchyArgs& args) {
  if (args.renderHierarchy) return true;
  if (args.file_ && args.file_->renderHierarchy) {
    args.renderHierarchy = args.file_->renderHierarchy;
    return true;
  }
  if (!args.assetBundle && args.file_) args.assetBundle = args.file_->loadedAssetBundle.get();
  return args.assetBundle;
}

bool LoadMetaText(RenderHierarchyArgs& args) {
  if (!args.assetBundle && args.file_) args.assetBundle = args.file_->loadedAssetBundle.get();
  if (!args.assetBundle) return false;
  try {
    args.textAsset = args.assetBundle->Find<engine::TextAsset>(kMetaName);
  } catch (const engine::DataError& error) {
    Log::Warning("{0}", error.what());
  }
  return args.textAsset != nullptr;
}

bool FindTemplate(RenderHierarchyArgs& args) {
  if (args.template_) return true;
  if (args.file_) {
    if (Asset<Template> main = HolderTemplate(*args.file_)) {
      args.SetTemplate(std::move(main));
      return true;
    }
    if (!args.assetBundle) args.assetBundle = args.file_->loadedAssetBundle.get();
  }
  if (!args.assetBundle) return false;
  if (!args.templatePath.empty()) return true;
  const std::vector<std::string> names = args.assetBundle->NamesOf<Template>();
  if (names.empty()) return false;
  args.templatePath = names.front();
  return true;
}

bool LoadTemplate(RenderHierarchyArgs& args) {
  if (args.template_) return true;
  if (!args.assetBundle || args.templatePath.empty()) return false;
  try {
    args.SetTemplate(args.assetBundle->Find<Template>(args.templatePath));
  } catch (const engine::DataError& error) {
    Log::Warning("{0}", error.what());
  }
  return true;
}

bool ReadMeta(RenderHierarchyArgs& args) {
  FileHolder* holder = args.file_;
  if (args.renderHierarchy) {
    if (holder && !holder->renderHierarchy) holder->renderHierarchy = args.renderHierarchy;
    return true;
  }
  std::string text = holder ? holder->hierarchyMeta : std::string();
  if (text.empty()) {
    if (!args.textAsset) return false;
    text = args.textAsset->text;
    if (holder && BundlesDeveloperSettings::cacheHierarchy) holder->hierarchyMeta = text;
  }
  try {
    args.renderHierarchy = ParseRenderHierarchy(text, kMetaName);
  } catch (const engine::DataError& error) {
    Log::Warning("{0}", error.what());
    return false;
  }
  if (holder) holder->renderHierarchy = args.renderHierarchy;
  return true;
}

bool InstantiateTemplate(RenderHierarchyArgs& args) {
  if (!args.template_ || !args.template_->root) return false;
  args.result = &engine::Instantiate(*args.template_);
  if (BundlesDeveloperSettings::logInstanceDisable) {
    args.result->AddComponent<GraphicsBundleInstanceLogger>();
  }
  return true;
}

bool Restore(RenderHierarchyArgs& args) {
  if (!args.result || !args.renderHierarchy) return false;
  if (!RestoreMaterials(*args.renderHierarchy, args.result, args.nameTag, nullptr) && args.file_) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, "Unable to restore hierarchy for ",
                args.file_->args().fileUrl);
  }
  return true;
}

/// Steps 1 to 7, each on the same args.
bool RunChain(RenderHierarchyArgs& args) {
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
  RunChain(args);
  return {.object = args.result, .meta = args.renderHierarchy};
}

engine::SceneObject* Instantiate(FileHolder& holder) {
  if (!holder.GetBundle().has_value()) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS,
                "Asset bundle " + holder.args().fileUrl + " is corrupted ot missing");
    return nullptr;
  }
  const Asset<Template> main = HolderTemplate(holder);
  if (!main || !main->root) {
    Log::Info("FileHolder.Instantiate() not a game object");
    return nullptr;
  }
  return &engine::Instantiate(*main);
}

}  // namespace zavudu::RenderHierarchyUtils
