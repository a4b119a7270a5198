/*
 * Enters the developer tools in the two catalogues they are looked up in. RegisterDevtools fills
 * the type registry with argument inputs, developer methods and argument suppliers, while
 * RegisterDevtoolsComponents lists scene components for the engine. A method entry ties a text
 * name to a C++ function and lists its parameter names as text, so a change to the function's
 * parameters has to be repeated here by hand.
 */
#include "devtools/register_devtools.h"

#include "core/developer/debug_method.h"
#include "devtools/console/argument_types.h"
#include "devtools/console/debug_method_caller_runtime_window.h"
#include "devtools/levels/debug_level_ui_controller.h"
#include "devtools/mobs/mob_debug_loader.h"
#include "devtools/settings/game_settings_demo.h"
#include "devtools/starting/starting_characters_controller.h"
#include "engine/scene/component_catalog.h"

namespace zavudu {
namespace {

// Each input is stored under the shared base type with a key that names the argument's type, not
// the C++ class: float goes under "Single", a 32-bit integer under "Int32" and a 64-bit one under
// "Int64".
void RegisterInputs(TypeRegistry& registry) {
  using Base = DebugArgumentControllerBase;
  registry.Add<Base, BoolDebugArgumentController>({.key = "Boolean"});
  registry.Add<Base, FloatDebugArgumentController>({.key = "Single"});
  registry.Add<Base, DoubleDebugArgumentController>({.key = "Double"});
  registry.Add<Base, Vector3DebugArgumentController>({.key = "Vector3"});
  registry.Add<Base, ColorDebugArgumentController>({.key = "Color"});
  registry.Add<Base, IntDebugArgumentController>({.key = "Int32"});
  registry.Add<Base, LongDebugArgumentController>({.key = "Int64"});
  registry.Add<Base, StringDebugArgumentController>({.key = "String"});
}

void RegisterLevelControls(TypeRegistry& registry) {
  using Levels = DebugLevelUiController;
  const auto zavudu = DebugMethodCategory::Zavudu;
  AddDebugMethod(registry, "RuntimeHierarchyController.Toggle",
                 &RuntimeHierarchyController::Toggle);
  AddDebugMethod(registry, "DebugLevelUiController.OnAdminReloadScene",
                 &Levels::OnAdminReloadScene);
  AddDebugMethod(registry, "DebugLevelUiController.OnAdminLevelNext", &Levels::OnAdminLevelNext, {},
                 {.name = "Level Next", .category = zavudu});
  AddDebugMethod(registry, "DebugLevelUiController.OnAdminLevelPrevious",
                 &Levels::OnAdminLevelPrevious, {}, {.name = "Level Previous", .category = zavudu});
  AddDebugMethod(registry, "DebugLevelUiController.OnAdminPlayCampaign",
                 &Levels::OnAdminPlayCampaign, {}, {.name = "Play Campaign", .category = zavudu});
  // The braces name GoToLevel's one parameter; methods without parameters pass an empty list, or
  // leave it out when no attribute follows.
  AddDebugMethod(registry, "DebugLevelUiController.GoToLevel", &Levels::GoToLevel, {"levelIndex"},
                 {.name = "Open", .category = DebugMethodCategory::Levels});
  // Supplies the choices for GoToLevel: each offered value is a scene position of the kind that
  // method takes.
  AddDebugArguments(registry, "DebugLevelUiController.GoToLevelArguments",
                    &Levels::GoToLevelArguments);
  AddDebugMethod(registry, "MobDebugLoader.PlayMobClip", &MobDebugLoader::PlayMobClip,
                 {"clipName"});
}

void RegisterStartingCharacters(TypeRegistry& registry) {
  // One attribute serves both Create and Load. It sets a category but no name, unlike the level
  // entries that carry their own labels.
  const DebugMethodAttribute starting{.category = DebugMethodCategory::StartingCharacters};
  registry.Add<ExecutorAddon, StartingCharactersModuleController>();
  AddDebugArguments(registry, "StartingCharacters.LoadArgs", &StartingCharacters::LoadArgs);
  AddDebugMethod(registry, "StartingCharacters.Create", &StartingCharacters::Create, {"title"},
                 starting);
  AddDebugMethod(registry, "StartingCharacters.Load", &StartingCharacters::Load, {"id"}, starting);
}

}  // namespace

void RegisterDevtools(TypeRegistry& registry) {
  RegisterInputs(registry);
  RegisterStartingCharacters(registry);
  RegisterLevelControls(registry);
  AddDebugMethod(registry, "DebugMethodCallerRuntimeWindow.KillDebugPanel",
                 &DebugMethodCallerRuntimeWindow::KillDebugPanel, {},
                 {.name = "Kill Debug Panel", .category = DebugMethodCategory::Profiling});
}

void RegisterDevtoolsComponents(engine::ComponentCatalog& catalog) {
  catalog.Add<DebugMethodCallerRuntimeWindow>();
  // Toggle searches the scenes for this component to find the inspector's object.
  catalog.Add<RuntimeHierarchyController>();
  catalog.Add<GameSettingsDemo, GameSettingsDemoWindow>();
}

}  // namespace zavudu
