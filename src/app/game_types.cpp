#include "app/game_types.h"

#include "assets/register_assets.h"
#include "content/register_content.h"
#include "core/register_core.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/mobs/register_mobs.h"
#include "gameplay/scene/register_scene.h"
#include "gameplay/shooting/register_shooting.h"
#include "gameplay/states/register_states.h"
#include "model/register_model.h"
#include "services/settings/sound_settings.h"
#include "tables/register_tables.h"

namespace zavudu {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterCore(registry);
  RegisterContent(registry);
  RegisterAssets(registry);
  RegisterTables(registry);
  RegisterModel(registry);
  RegisterSoundSettings(registry);
  RegisterShooting(registry);
  RegisterStates(registry);
  return registry;
}

void RegisterGameComponents() {
  engine::ComponentCatalog& catalog = engine::Get<engine::ComponentCatalog>();
  RegisterAssetsComponents(catalog);
  RegisterStateComponents(catalog, engine::Get<engine::BehaviourCatalog>());
  RegisterSceneComponents(catalog);
  RegisterMobComponents(catalog);
}

}  // namespace zavudu
