#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds this folder's add-on, developer switches and developer methods.
void RegisterCore(TypeRegistry& registry);

}  // namespace zavudu
