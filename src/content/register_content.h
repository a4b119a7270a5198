#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds this folder's tables, settings and developer tools.
void RegisterContent(TypeRegistry& registry);

}  // namespace zavudu
