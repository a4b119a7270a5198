#include "foundation/numbers/enum_utils.h"

#include <algorithm>

#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu::EnumUtils {

std::optional<uint32_t> TryParseBits(Names names, std::string_view source) {
  if (const auto number = TryParseInt(source)) return Bits(*number);
  uint32_t bits = 0;
  for (const std::string& part : Split(source, ',')) {
    const auto named = std::ranges::find(names, Trim(part), &Named::name);
    if (named == names.end()) return std::nullopt;
    bits |= named->bits;
  }
  return bits;
}

uint32_t ParseBits(Names names, std::string_view source) {
  if (const auto bits = TryParseBits(names, source)) return *bits;
  throw FormatError("Requested value '" + std::string(source) + "' was not found.");
}

}  // namespace zavudu::EnumUtils
