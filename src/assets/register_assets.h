#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds this folder's tables, settings and developer tools.
void RegisterAssets(TypeRegistry& registry);

}  // namespace zavudu
