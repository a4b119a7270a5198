#pragma once

namespace zavudu {

class TypeRegistry;

/// The battle's start-up add-ons.
void RegisterShooting(TypeRegistry& registry);

}  // namespace zavudu
