/*
 * Adds the link slot and link row view classes to the catalog that the caller passes.
 */
#include "meta/social/register_social.h"

#include "engine/scene/component_catalog.h"
#include "meta/social/ui_social_links_views.h"

namespace zavudu {

void RegisterSocialViews(engine::ComponentCatalog& catalog) {
  catalog.Add<UISocialNetworkLinkHierarchy, UISocialNetworkLinksWidgetHierarchy>();
}

}  // namespace zavudu
