#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "content/store/locale_map.h"

namespace zavudu {

// A language file is AMF3 in which every level is an associative array.

/// Nothing when the root is not an array. A value of the wrong kind for its level is left out.
/// Throws for malformed data.
std::optional<LocaleMap> ReadLanguageFile(std::string_view bytes);

std::string WriteLanguageFile(const LocaleMap& texts);

}  // namespace zavudu
