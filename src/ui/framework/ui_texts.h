#pragma once

#include <string>
#include <string_view>

namespace zavudu {

/// The free text of that key in the language file; the key itself when there is none.
std::string UiText(std::string_view key);

}  // namespace zavudu
