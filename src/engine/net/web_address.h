#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the text is an http or https address, free of control characters.
bool IsWebAddress(std::string_view text);

/// Whether the text starts with a scheme and its colon, as "https:" and "file:" do; a path does
/// not.
bool HasScheme(std::string_view text);

/// The file:// address of an absolute path, percent-encoded but for its slashes.
std::string FileAddress(std::string_view path);

/// Percent-encodes all but letters, digits and "-._~", for a value in a query or form body.
std::string EscapeUrlText(std::string_view text);

}  // namespace engine
