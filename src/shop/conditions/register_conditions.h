#pragma once

namespace zavudu {

class TypeRegistry;

/// The status trackers, each under its condition type key.
void RegisterConditions(TypeRegistry& registry);

}  // namespace zavudu
