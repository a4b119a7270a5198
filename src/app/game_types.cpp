/*
 * Gathers what the folders offer into the game's two lists: the type registry, made anew on each
 * call, and the running engine's catalogs of components and behaviour-tree tasks. Both are plain
 * sequences of calls into the folders, so a new folder has to be added here to be found by name.
 * The registry is finished by an ordering and a naming pass; the catalogs need none.
 */
#include "app/game_types.h"

#include "animation/register_animation.h"
#include "app/cached_assembly_scanner_holder.h"
#include "app/cached_assembly_scanner_info_provider.h"
#include "app/executor_settings.h"
#include "app/level_wiring.h"
#include "app/registry_order.h"
#include "assets/register_assets.h"
#include "content/register_content.h"
#include "core/register_core.h"
#include "devtools/register_devtools.h"
#include "devtools/settings/game_settings_demo.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "engine/scene/component_catalog.h"
#include "gameplay/ai/register_ai.h"
#include "gameplay/mobs/register_mobs.h"
#include "gameplay/scene/register_scene.h"
#include "gameplay/shooting/register_shooting.h"
#include "gameplay/states/register_states.h"
#include "meta/city/register_city.h"
#include "meta/energy/register_energy.h"
#include "meta/inventory/register_inventory.h"
#include "meta/invite/register_invite.h"
#include "meta/items/register_item_windows.h"
#include "meta/menu/register_menu.h"
#include "meta/social/register_social.h"
#include "model/register_model.h"
#include "services/errors/register_errors.h"
#include "services/register_services.h"
#include "shop/register_shop.h"
#include "tables/register_tables.h"
#include "ui/battle/register_ui_battle.h"
#include "ui/framework/register_ui_framework.h"

namespace zavudu {

TypeRegistry MakeGameRegistry() {
  TypeRegistry registry;
  RegisterCore(registry);
  RegisterContent(registry);
  RegisterAssets(registry);
  RegisterTables(registry);
  RegisterModel(registry);
  RegisterErrors(registry);
  RegisterServices(registry);
  RegisterUiFramework(registry);
  RegisterAnimation(registry);
  RegisterShooting(registry);
  RegisterAi(registry);
  RegisterStates(registry);
  RegisterLevelFlow(registry);
  RegisterMobs(registry);
  RegisterEnergy(registry);
  RegisterInventory(registry);
  RegisterCity(registry);
  RegisterMenu(registry);
  RegisterItemWindows(registry);
  RegisterInvite(registry);
  RegisterUiBattle(registry);
  RegisterShop(registry);
  RegisterDevtools(registry);
  // Comes after the folders' own registrations and adds to the same registry.
  RegisterContextInstances(registry);
  registry.Add<ICurrentVersionInfoProvider, CachedAssemblyScannerInfoProvider>();
  registry.Add<ILevelWiring, LevelWiring>();
  // These two passes work on the registry as it stands when they run, so a type added below them
  // would miss both. Keep new registrations above.
  OrderGameRegistry(registry);
  QualifyGameRegistry(registry);
  return registry;
}

void RegisterGameComponents() {
  // Both catalogs belong to the running engine, so the engine must be built before this is called,
  // as it is in the game's main function.
  auto& catalog = engine::Get<engine::ComponentCatalog>();
  auto& trees = engine::Get<engine::BehaviourCatalog>();
  catalog.Add<ExecutorSettings>();
  catalog.Add<CachedAssemblyScannerHolder>();
  RegisterCoreComponents(catalog);
  RegisterAssetsComponents(catalog);
  RegisterServiceComponents(catalog);
  RegisterUiFrameworkComponents(catalog);
  RegisterAnimationComponents(catalog);
  RegisterSceneComponents(catalog);
  RegisterMobComponents(catalog);
  RegisterStateComponents(catalog, trees);
  RegisterDevtoolsComponents(catalog);
  // The demo receives the function and not a finished registry, so each call gives it a fresh one
  // that shares nothing with the game's.
  GameSettingsDemo::makeRegistry = &MakeGameRegistry;
  RegisterLevelFlowTasks(trees);
  RegisterAiTasks(trees);
  RegisterShootingComponents(catalog, trees);
  RegisterMenuComponents(catalog);
  RegisterCityComponents(catalog, trees);
  RegisterItemWindowComponents(catalog, trees);
  RegisterInviteComponents(catalog, trees);
  RegisterSocialViews(catalog);
  RegisterUiBattleComponents(catalog);
  RegisterUiBattleTasks(trees);
  RegisterShopViews(catalog);
}

}  // namespace zavudu
