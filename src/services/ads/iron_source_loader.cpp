/*
 * Registers `IronSourcePluginController` in the shared context under `IAdPluginController`, the
 * interface by which `AdsGameController` looks for a plug-in.
 */
#include "services/ads/iron_source_loader.h"

#include "core/context/context.h"
#include "services/ads/ad_plugin_controller.h"
#include "services/ads/iron_source_plugin_controller.h"

namespace zavudu {

void IronSourceLoader::Execute(Context& context) {
  context.shared.AddAlias<IronSourcePluginController, IAdPluginController>();
}

}  // namespace zavudu
