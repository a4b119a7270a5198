#include "app/game_types.h"

#include "assets/register_assets.h"
#include "content/register_content.h"
#include "core/register_core.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/scene/register_scene.h"
#include "gameplay/states/register_states.h"
#include "meta/energy/register_energy.h"
#include "meta/inventory/register_inventory.h"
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
  RegisterStates(registry);
  RegisterEnergy(registry);
  RegisterInventory(registry);
  return registry;
}

void RegisterGameComponents() {
  auto& components = engine::Get<engine::ComponentCatalog>();
  RegisterSceneComponents(components);
  RegisterStateComponents(components, engine::Get<engine::BehaviourCatalog>());
}

}  // namespace zavudu
