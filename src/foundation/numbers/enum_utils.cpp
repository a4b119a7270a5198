/*
 * Turns an enumeration's table of names into 32-bit values, which the header's templates cast back
 * to the enumeration. ParseBits is TryParseBits with an exception for a missing result.
 */
#include "foundation/numbers/enum_utils.h"

#include <algorithm>

#include "engine/data/enum_names.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu::EnumUtils::detail {

std::vector<uint32_t> DeclaredBits(std::string_view names) {
  std::vector<uint32_t> bits;
  for (const engine::EnumName& named : engine::ReadEnumNames(names))
    bits.push_back(Bits(named.value));
  // The order is unsigned, so a declared -1 comes last, as 4294967295.
  std::ranges::sort(bits);
  return bits;
}

std::optional<uint32_t> TryParseBits(std::string_view names, std::string_view source) {
  // A number is taken as it stands, even when no declared value matches it.
  if (const auto number = TryParseInt(source)) return Bits(*number);
  const std::vector<engine::EnumName> declared = engine::ReadEnumNames(names);
  uint32_t bits = 0;
  // With A = 1 and B = 4, "A, B" gives 5. One unknown part rejects the whole text.
  for (const std::string& part : Split(source, ',')) {
    const auto named = std::ranges::find(declared, Trim(part), &engine::EnumName::name);
    if (named == declared.end()) return std::nullopt;
    bits |= Bits(named->value);
  }
  return bits;
}

uint32_t ParseBits(std::string_view names, std::string_view source) {
  if (const auto bits = TryParseBits(names, source)) return *bits;
  throw FormatError("Requested value '" + std::string(source) + "' was not found.");
}

}  // namespace zavudu::EnumUtils::detail
