#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct EnumName {
  std::string name;
  int64_t value;
};

/// Reads what the `EnumNames` function beside an enumeration answers, such as "Left Right Both=5".
/// As in the declaration, a name without a value follows the one before.
std::vector<EnumName> ReadEnumNames(std::string_view names);

}  // namespace engine
