/*
 * Hands this folder's row tables, debug methods and developer switches to the type registry in one
 * call. It runs none of the methods: the registry receives addresses under fixed text names, with
 * the parameter names beside each method.
 */
#include "content/register_content.h"

#include "content/deploy/local_deploy_utils.h"
#include "content/packs/content_packs_loader.h"
#include "content/patches/load_patch_tasks.h"
#include "content/patches/scene_patch_utils.h"
#include "content/settings/settings_binding.h"
#include "content/settings/settings_entry.h"
#include "content/store/content_map.h"
#include "content/store/content_map_fabric.h"
#include "content/tables/content_tables.h"
#include "core/developer/debug_method.h"

namespace zavudu {

void RegisterContent(TypeRegistry& registry) {
  AddTables<SettingsEntry, LangSettingsEntry, ContentPackEntry, ContentPackSettingsEntry>(registry);
  AddDebugMethod(registry, "ContentSettingsItemDebug.Change", &ContentSettingsItemDebug::Change,
                 {"id", "value"}, {.name = "Setting", .category = DebugMethodCategory::Content});
  AddDebugArguments(registry, "ContentSettingsItemDebug.ChangeArgs",
                    &ContentSettingsItemDebug::ChangeArgs);
  // `LoadLocalPatch` takes no arguments, hence the empty list of parameter names.
  AddDebugMethod(registry, "LoadLocalPatchTask.LoadLocalPatch", &LoadLocalPatchTask::LoadLocalPatch,
                 {}, {.category = DebugMethodCategory::Content});
  AddDebugMethod(registry, "LocalDeployUtils.SetLocalDeployVersion",
                 &LocalDeployUtils::SetLocalDeployVersion, {"version"},
                 {.category = DebugMethodCategory::Content});
  // Applies a scene patch by itself, without the table members or the report of a tree patch.
  AddDebugMethod(registry, "ScenePatchUtils.ApplyPatchString", &ScenePatchUtils::ApplyPatchString,
                 {"source"}, {.category = DebugMethodCategory::Content});
  registry.AddSwitches("ContentPacksLoaderDeveloperSettings",
                       {{"disableDeleteObsoleteCacheFiles",
                         &ContentPacksLoaderDeveloperSettings::disableDeleteObsoleteCacheFiles},
                        {"log", &ContentPacksLoaderDeveloperSettings::log},
                        {"enabled", &ContentPacksLoaderDeveloperSettings::enabled}});
  // `debug` is the flag that `IContentLink::Describe` reads: off, a link prints as its id; on, as
  // its row's text. The registry gets the flag's address, so a change made through it shows at the
  // next read.
  registry.AddSwitches("ContentMapDeveloperSettings",
                       {{"zeroContentMapInitialCapacity",
                         &ContentMapDeveloperSettings::zeroContentMapInitialCapacity},
                        {"debug", &ContentMapDeveloperSettings::debug},
                        {"recordContentRead", &ContentMapDeveloperSettings::recordContentRead},
                        {"nonLazyBinding", &ContentMapDeveloperSettings::nonLazyBinding}});
}

}  // namespace zavudu
