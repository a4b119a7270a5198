#pragma once

namespace zavudu {

class TypeRegistry;

/// The energy controller of every level, its command and its new-user grant.
void RegisterEnergy(TypeRegistry& registry);

}  // namespace zavudu
