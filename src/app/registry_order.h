#pragma once

namespace zavudu {

class TypeRegistry;

/// Puts what the folders registered into the orders that consumers see: the add-ons that start-up
/// runs in turn, the settings blocks, the new player's controllers and the developer settings.
/// The implementations listed must be registered; developer-settings holders need not be.
void OrderGameRegistry(TypeRegistry& registry);

/// Gives the classes that are keyed by name their namespace-qualified keys.
void QualifyGameRegistry(TypeRegistry& registry);

/// Lists the services and tasks that are told their context, keyed by id or "Namespace.Class", in
/// the registry's order. Those that their owners make with constructor arguments are only listed:
/// the registry cannot make them (see `TypeRegistry::List`).
void RegisterContextInstances(TypeRegistry& registry);

/// Keys the content tables by module and fabric ("ContentSettingsModule.SettingsEntryFabric"), in
/// the registry's order, and tells the content store the row classes' names that follow from those
/// keys.
void QualifyFabrics(TypeRegistry& registry);

}  // namespace zavudu
