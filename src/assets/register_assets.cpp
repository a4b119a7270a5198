/*
 * Fills the registries it is handed with what this folder offers. RegisterAssets passes one
 * TypeRegistry through two file-local helpers for the developer switches and file tools, then adds
 * the content tables, a settings item and a profiling method itself. RegisterAssetsComponents does
 * the same for the engine's component catalog. The functions keep no state of their own, so all
 * they add lives in the registry or catalog passed in.
 */
#include "assets/register_assets.h"

#include "assets/files/files_developer_settings.h"
#include "assets/files/files_manager.h"
#include "assets/graphics/bundles_developer_settings.h"
#include "assets/graphics/graphics_bundle_instance_logger.h"
#include "assets/graphics/textures_holder.h"
#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "assets/tables/scale_table_entry.h"
#include "assets/tables/sprite_tables.h"
#include "assets/templates/templates_holder.h"
#include "assets/templates/templates_manager.h"
#include "content/store/content_map_fabric.h"
#include "core/developer/debug_method.h"
#include "engine/scene/component_catalog.h"

namespace zavudu {
namespace {

void RegisterFiles(TypeRegistry& registry) {
  using Files = FilesDeveloperSettings;
  // Each switch pairs a text name with the address of its field. The text does not follow the C++
  // identifier, so renaming a field leaves the registered name as it was until the string is
  // changed too.
  registry.AddSwitches("FilesDeveloperSettings",
                       {{"debug", &Files::debug},
                        {"disableCache", &Files::disableCache},
                        {"debugEvenMore", &Files::debugEvenMore},
                        {"errorOnRemoteFileLoading", &Files::errorOnRemoteFileLoading},
                        {"alwaysSyncLoading", &Files::alwaysSyncLoading},
                        {"alwaysAsyncLoading", &Files::alwaysAsyncLoading},
                        {"debugRetryLoad", &Files::debugRetryLoad},
                        {"slowFileLoading", &Files::slowFileLoading},
                        {"debugLoadProgess", &Files::debugLoadProgess},
                        {"noRestartOnDeploy", &Files::noRestartOnDeploy},
                        {"skipDownloadHandlerCache", &Files::skipDownloadHandlerCache}});
  // C++ keeps no parameter names at run time, so they are spelled out in the braces: ExistLocally
  // has "url", and ReportMemoryUsage below gives an empty list.
  AddDebugMethod(registry, "FilesManager.ExistLocally", &FilesManager::ExistLocally, {"url"});
  AddDebugMethod(registry, "FilesManager.ReportMemoryUsage", &FilesManager::ReportMemoryUsage, {},
                 {.name = "Report files memory", .category = DebugMethodCategory::Profiling});
  AddDebugArguments(registry, "FilesManager.LoadFileDebugArgs", &FilesManager::LoadFileDebugArgs);
}

void RegisterBundles(TypeRegistry& registry) {
  using Bundles = BundlesDeveloperSettings;
  registry.AddSwitches("BundlesDeveloperSettings",
                       {{"cacheHierarchy", &Bundles::cacheHierarchy},
                        {"logInstanceDisable", &Bundles::logInstanceDisable},
                        {"allowEngineRaycast", &Bundles::allowEngineRaycast},
                        {"simpleShader", &Bundles::simpleShader},
                        {"skipExternalTextures", &Bundles::skipExternalTextures}});
}

}  // namespace

void RegisterAssets(TypeRegistry& registry) {
  RegisterFiles(registry);
  RegisterBundles(registry);
  // A row type is registered here only if it is named in one of these lists, so a new table of
  // this folder needs its entry type added and its header included above.
  AddTables<SpriteAtlasesEntry, SpritesEntry>(registry);
  AddTables<AnchorsEntry, GraphicsSettingsEntry, ItemModelEntry, MobBehaviorEntry>(registry);
  AddTables<MusicEntry, ZavuduAudioSettingsEntry, SoundEntry, SoundGroupsEntry,
            SoundGroupsSoundsEntry, TycoonAudioSettingsEntry>(registry);
  AddTables<ScaleTableEntry>(registry);
  registry.Add<SettingsItem, AudioSettingsEntry>();
  AddDebugMethod(registry, "TemplatesManager.UnloadUnusedAssets",
                 &TemplatesManager::UnloadUnusedAssets, {"gcOnly"},
                 {.name = "UnloadUnusedAssets", .category = DebugMethodCategory::Profiling});
}

void RegisterAssetsComponents(engine::ComponentCatalog& catalog) {
  // Only the types are listed; TexturesHolder, for one, names its own fields in its Fields method.
  catalog.Add<TemplatesHolder, TexturesHolder, GraphicsBundleInstanceLogger>();
}

}  // namespace zavudu
