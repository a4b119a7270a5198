/*
 * Splits the names at white space and numbers them from 0, so "A B=5 C" gives 0, 5 and 6.
 */
#include "engine/data/enum_names.h"

#include <sstream>

namespace engine {

std::vector<EnumName> ReadEnumNames(std::string_view names) {
  std::vector<EnumName> declared;
  std::istringstream words{std::string(names)};
  int64_t value = 0;
  for (std::string word; words >> word; ++value) {
    const size_t equals = word.find('=');
    // Later names count on from here.
    if (equals != std::string::npos) value = std::stoll(word.substr(equals + 1));
    declared.push_back({word.substr(0, equals), value});
  }
  return declared;
}

}  // namespace engine
