#pragma once

#include <string_view>

namespace zavudu::SaveSystem {
class ISerializer;
}

namespace zavudu::fuzz {

/// Parses `bytes` with `serializer` and writes every message into the model of "Permanent", as the
/// save system does with a stored save at start-up. Throws what the serializer throws.
void ReadSave(const SaveSystem::ISerializer& serializer, std::string_view bytes);

}  // namespace zavudu::fuzz
