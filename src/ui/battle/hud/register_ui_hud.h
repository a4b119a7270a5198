#pragma once

namespace engine {
class ComponentCatalog;
class SceneObject;
}  // namespace engine

namespace zavudu {

class TypeRegistry;
class UIManager;

/// The level HUD's elements that find their own views.
void RegisterUiHud(TypeRegistry& registry);
void RegisterUiHudComponents(engine::ComponentCatalog& catalog);
/// The HUD's elements that are built over a part of another view: the restart button.
void RegisterHudElements(UIManager& manager, engine::SceneObject& view);

}  // namespace zavudu
