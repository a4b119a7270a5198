/*
 * Writes bytes as readable text: "AB" gives "0x41,0x42," in hex and "(65)(66)" in decimal.
 */
#include "foundation/text/collection_text.h"

#include <fmt/core.h>

namespace zavudu {

std::string BytesToHex(std::string_view bytes) {
  if (bytes.empty()) return "empty bytes";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    text += fmt::format("0x{:02x},{}", static_cast<uint8_t>(bytes[i]), i % 4 == 3 ? " " : "");
  }
  return text;
}

std::string BytesToString(std::string_view bytes) {
  std::string text;
  // Without the cast fmt would print the character itself instead of its number.
  for (const char byte : bytes) text += fmt::format("({})", static_cast<uint8_t>(byte));
  return text;
}

}  // namespace zavudu
