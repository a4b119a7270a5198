#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds the loaders that start the outside services and analytics.
void RegisterServiceLoaders(TypeRegistry& registry);

}  // namespace zavudu
