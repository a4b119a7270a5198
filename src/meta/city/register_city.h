#pragma once

namespace zavudu {

class TypeRegistry;

/// The city income's start-up and the city's level provider.
void RegisterCity(TypeRegistry& registry);

}  // namespace zavudu
