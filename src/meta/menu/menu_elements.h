#pragma once

namespace engine {
class SceneObject;
}

namespace zavudu {

class UIManager;

/// Makes the tab bars and the back buttons on their views under `view`, for one level.
void RegisterMenuElements(UIManager& manager, engine::SceneObject& view);

}  // namespace zavudu
