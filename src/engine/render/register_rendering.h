#pragma once

namespace engine {

class ComponentCatalog;

/// Adds cameras, lights, renderers and effects.
void RegisterRendering(ComponentCatalog& catalog);

}  // namespace engine
