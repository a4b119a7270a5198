/*
 * Holds the process-wide plug-in loaders, replaced by each `Load` and reused when the deploy is
 * loaded.
 */
#include "core/registry/plugin_loader.h"

#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"

namespace zavudu::PluginLoader {
namespace {

std::vector<std::unique_ptr<IPluginLoader>> plugins;

}  // namespace

void Load(Context& context) {
  for (auto& plugin : plugins) Retire(std::move(plugin));
  plugins = AssemblyScannerUtils::CreateInstances<IPluginLoader>(*context.assemblyScanner);
  // If one throws, the later ones do not run, yet all stay in the list.
  for (const auto& plugin : plugins) plugin->Execute(context);
}

void OnDeployLoaded(Context& context) {
  for (const auto& plugin : plugins) plugin->OnDeployLoaded(context);
}

}  // namespace zavudu::PluginLoader
