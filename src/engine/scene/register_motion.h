#pragma once

namespace engine {

class ComponentCatalog;

/// Adds the components of physics, navigation, animators, virtual cameras and behaviour trees.
void RegisterMotion(ComponentCatalog& catalog);

}  // namespace engine
