#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds this folder's tables and settings blocks.
void RegisterTables(TypeRegistry& registry);

}  // namespace zavudu
