#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds the model types, in the order in which the save lists them.
void RegisterSchema(TypeRegistry& registry);

}  // namespace zavudu
