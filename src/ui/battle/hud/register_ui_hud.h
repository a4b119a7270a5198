#pragma once

namespace engine {
class ComponentCatalog;
class SceneObject;
}  // namespace engine

namespace zavudu {

class TypeRegistry;
class UIManager;
struct LevelArgs;

/// The level HUD's elements that find their own views, and the parts of the result screens.
void RegisterUiHud(TypeRegistry& registry);
void RegisterUiHudComponents(engine::ComponentCatalog& catalog);
/// The HUD's elements that the level builds on views it chooses: the restart button over the
/// shooting panel, each objective panel for the element its view names, and, outside the
/// campaign, whose waves have a defeat screen of their own, the level-failed screen.
void RegisterHudElements(UIManager& manager, engine::SceneObject& view, const LevelArgs& level);

}  // namespace zavudu
