/*
 * Does the work of the steps that the direct chain and the queue share. Data moves through one
 * RenderHierarchyArgs: the bundle gives the meta text and the template, the text is parsed into
 * renderHierarchy, the template is copied into result, and Restore applies the one to the other.
 * With a FileHolder, its stored values are preferred and new ones are written back for later
 * calls. Steps check their own inputs, because the queue runs the next one even after a failure.
 */
#include <any>

#include "assets/files/file_holder.h"
#include "assets/graphics/bundles_developer_settings.h"
#include "assets/graphics/graphics_bundle_instance_logger.h"
#include "assets/graphics/render_hierarchy_args.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "core/log/log.h"
#include "engine/assets/bundle.h"
#include "engine/data/data_error.h"
#include "engine/templates/template.h"

namespace zavudu {
namespace {

using engine::Asset;
using engine::Template;

// Looked up in the bundle exactly as spelled here.
constexpr std::string_view kMetaName = "renderHiearchyMeta";

Asset<Template> HolderTemplate(const FileHolder& holder) {
  const auto* found = std::any_cast<Asset<Template>>(&holder.bundle);
  return found ? *found : nullptr;
}

void TakeHolderBundle(RenderHierarchyArgs& args) {
  // A bundle set by the caller wins. The pointer does not own the bundle, so the holder must keep
  // it loaded until the steps are done.
  if (!args.assetBundle && args.File()) args.assetBundle = args.File()->loadedAssetBundle.get();
}

std::string_view MetaName(const RenderHierarchyArgs& args) {
  // The view points into the args or at the constant, so metaFilePath must not change while it is
  // in use.
  return args.metaFilePath.empty() ? kMetaName : std::string_view(args.metaFilePath);
}

/// The bundle's asset of that name; null, with a warning, when it is missing or bad.
template <class T>
Asset<T> FindInBundle(engine::Bundle& bundle, std::string_view name) {
  try {
    return bundle.Find<T>(name);
  } catch (const engine::DataError& error) {
    Log::Warning("{0}", error.what());
    return nullptr;
  }
}

}  // namespace

RenderHierarchyArgs::~RenderHierarchyArgs() = default;

void RenderHierarchyArgs::SetFile(FileHolder* holder) {
  file_ = holder;
  // A template that is already set is kept, even if the holder has another.
  if (file_ && !template_) template_ = file_->mainTemplate;
}

void RenderHierarchyArgs::SetTemplate(Asset<engine::Template> found) {
  template_ = std::move(found);
  // A null template, as after a failed lookup, does not overwrite the one on the holder.
  if (template_ && file_) file_->mainTemplate = template_;
}

// Leaves `pool` alone, because ReleaseArgs reads it after this call to give the record back. A
// second call does no harm, and the queued form makes one.
void RenderHierarchyArgs::Clear() {
  file_ = nullptr;
  result = nullptr;
  textAsset = nullptr;
  assetBundle = nullptr;
  renderHierarchy = nullptr;
  template_ = nullptr;
  templatePath.clear();
  callback = nullptr;
}

std::string RenderHierarchyArgs::ToString() const { return file_ ? file_->args().fileUrl : ""; }

namespace RenderHierarchySteps {

bool GetMeta(RenderHierarchyArgs& args) {
  if (args.renderHierarchy) return true;
  if (args.File() && args.File()->renderHierarchy) {
    args.renderHierarchy = args.File()->renderHierarchy;
    return true;
  }
  // Reached only when no parsed meta exists. The later steps call this again, since the returns
  // above leave the bundle unset.
  TakeHolderBundle(args);
  return args.assetBundle;
}

bool LoadMetaText(RenderHierarchyArgs& args) {
  TakeHolderBundle(args);
  if (!args.assetBundle) return false;
  args.textAsset = FindInBundle<engine::TextAsset>(*args.assetBundle, MetaName(args));
  return args.textAsset != nullptr;
}

bool FindTemplate(RenderHierarchyArgs& args) {
  if (args.Template()) return true;
  if (args.File()) {
    if (Asset<Template> main = HolderTemplate(*args.File())) {
      args.SetTemplate(std::move(main));
      return true;
    }
  }
  TakeHolderBundle(args);
  if (!args.assetBundle) return false;
  // A path given by the caller is used as it is; otherwise the first template name in the bundle
  // is taken, so for names "a" and "b" it is "a".
  if (!args.templatePath.empty()) return true;
  const std::vector<std::string> names = args.assetBundle->NamesOf<Template>();
  if (names.empty()) return false;
  args.templatePath = names.front();
  return true;
}

bool LoadTemplate(RenderHierarchyArgs& args) {
  if (args.Template()) return true;
  if (!args.assetBundle || args.templatePath.empty()) return false;
  args.SetTemplate(FindInBundle<Template>(*args.assetBundle, args.templatePath));
  // True even when the lookup gave null; InstantiateTemplate checks for the template itself.
  return true;
}

bool ReadMeta(RenderHierarchyArgs& args) {
  FileHolder* holder = args.File();
  if (args.renderHierarchy) {
    if (holder && !holder->renderHierarchy) holder->renderHierarchy = args.renderHierarchy;
    return true;
  }
  // Text kept on the holder comes before the bundle's text asset, so the asset is needed only when
  // the holder has none.
  std::string text = holder ? holder->hierarchyMeta : std::string();
  if (text.empty()) {
    if (!args.textAsset) return false;
    text = args.textAsset->text;
    if (holder && BundlesDeveloperSettings::cacheHierarchy) holder->hierarchyMeta = text;
  }
  try {
    args.renderHierarchy = ParseRenderHierarchy(text, MetaName(args));
  } catch (const engine::DataError& error) {
    Log::Warning("{0}", error.what());
    return false;
  }
  // The holder and the args now share one parsed object, and each restore rebinds its nodes.
  if (holder) holder->renderHierarchy = args.renderHierarchy;
  return true;
}

bool InstantiateTemplate(RenderHierarchyArgs& args) {
  if (!args.Template() || !args.Template()->root) return false;
  args.result = &engine::Instantiate(*args.Template());
  if (BundlesDeveloperSettings::logInstanceDisable) {
    args.result->AddComponent<GraphicsBundleInstanceLogger>();
  }
  return true;
}

bool Restore(RenderHierarchyArgs& args) {
  if (!args.result || !args.renderHierarchy) return false;
  // A failed restore does not make this step false, so the direct form returns this instance and
  // does not make a second, plain copy.
  if (!RenderHierarchyUtils::RestoreMaterials(*args.renderHierarchy, args.result, args.nameTag,
                                              args.customParser) &&
      args.File()) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, "Unable to restore hierarchy for ",
                args.File()->args().fileUrl);
  }
  return true;
}

}  // namespace RenderHierarchySteps
}  // namespace zavudu
