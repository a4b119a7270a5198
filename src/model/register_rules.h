#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds what the rules of money, levels, the inventory and bonuses find through the registry.
void RegisterRules(TypeRegistry& registry);

}  // namespace zavudu
