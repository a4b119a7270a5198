#include "app/game_types.h"

#include "assets/register_assets.h"
#include "content/register_content.h"
#include "core/register_core.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/scene/register_scene.h"
#include "gameplay/shooting/register_shooting.h"
#include "model/register_model.h"
#include "tables/register_tables.h"

namespace zavudu {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterCore(registry);
  RegisterContent(registry);
  RegisterAssets(registry);
  RegisterTables(registry);
  RegisterModel(registry);
  RegisterShooting(registry);
  return registry;
}

void RegisterGameComponents() { RegisterSceneComponents(engine::Get<engine::ComponentCatalog>()); }

}  // namespace zavudu
