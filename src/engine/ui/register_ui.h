/*
 * Declares the call that enters the UI's components in a catalog.
 */
#pragma once

namespace engine {

class ComponentCatalog;

void RegisterUiComponents(ComponentCatalog& catalog);

}  // namespace engine
