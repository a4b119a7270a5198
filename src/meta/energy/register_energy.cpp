/*
 * Binds the controller to the level object interface and the grant to the user creation interface,
 * both by type alone.
 */
#include "meta/energy/register_energy.h"

#include "core/registry/type_registry.h"
#include "meta/energy/energy_commands.h"
#include "meta/energy/player_energy_controller.h"

namespace zavudu {

void RegisterEnergy(TypeRegistry& registry) {
  registry.Add<ILevelContextObject, PlayerEnergyController>();
  registry.Add<ISharedLogicCreateUserController, PlayerEnergyCreateUserController>();
}

}  // namespace zavudu
