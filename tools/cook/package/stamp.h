#pragma once

#include <string>
#include <string_view>

namespace zavudu::cook {

/// Eight characters, because the game finds a bundle's stamp by counting from the end of its name.
inline constexpr std::string_view kBundleEnding = ".zbundle";

/// "shot_20310417_093012.zbundle". The stamp has the form of a valid date and time, which the game
/// reads, but is a digest: it changes exactly when `bytes` do.
std::string StampedName(std::string_view name, std::string_view bytes, std::string_view ending);

}  // namespace zavudu::cook
