/*
 * Declares the function that registers the social link view classes.
 */
#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

void RegisterSocialViews(engine::ComponentCatalog& catalog);

}  // namespace zavudu
