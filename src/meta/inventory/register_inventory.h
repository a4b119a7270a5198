#pragma once

namespace zavudu {

class TypeRegistry;

/// The inventory manager, made with "Permanent".
void RegisterInventory(TypeRegistry& registry);

}  // namespace zavudu
