#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds the switches and developer methods of error reporting.
void RegisterErrors(TypeRegistry& registry);

}  // namespace zavudu
