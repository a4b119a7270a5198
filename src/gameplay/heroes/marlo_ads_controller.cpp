/*
 * Makes a request for the ads interface resolve to the hero line's controller.
 */
#include "gameplay/heroes/marlo_ads_controller.h"

#include "core/context/context.h"

namespace zavudu {

void MarloPluginLoader::OnDeployLoaded(Context& context) {
  context.shared.AddAlias<MarloAdsController, IZavuduAdsController>();
}

}  // namespace zavudu
