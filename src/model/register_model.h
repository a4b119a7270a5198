#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds the model's types, add-ons, hooks, switches and developer methods.
void RegisterModel(TypeRegistry& registry);

}  // namespace zavudu
