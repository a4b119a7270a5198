#pragma once

namespace engine {
class ComponentCatalog;
}

namespace zavudu {

/// The markers and props that level scenes are built from.
void RegisterSceneComponents(engine::ComponentCatalog& catalog);

}  // namespace zavudu
