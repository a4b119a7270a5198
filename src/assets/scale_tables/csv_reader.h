#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavudu {

/// The lines of a CSV text, each split into its fields: "," separates, a field in double quotes may
/// hold commas, line breaks and doubled quotes. A byte-order mark is skipped and blank lines are
/// left out; there is no header.
std::vector<std::vector<std::string>> ReadCsv(std::string_view text);

}  // namespace zavudu
