#pragma once

namespace zavudu {

class TypeRegistry;

/// Adds the switches of error reporting.
void RegisterErrors(TypeRegistry& registry);

}  // namespace zavudu
