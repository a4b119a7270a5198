#pragma once

#include <string>
#include <string_view>

namespace zavudu {

/// The free text `key` of the loaded language; the key itself when the language lacks it.
std::string FreeText(std::string_view key);

}  // namespace zavudu
