#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the text is an http or https address, free of control characters.
bool IsWebAddress(std::string_view text);

/// Percent-encodes all but letters, digits and "-._~", for a value in a query or form body.
std::string EscapeUrlText(std::string_view text);

}  // namespace engine
