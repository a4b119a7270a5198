/*
 * Classifies addresses by their characters alone, without looking anything up, and builds encoded
 * ones. FileAddress goes through EscapeUrlText piece by piece.
 */
#include "engine/net/web_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/base/utf8.h"

namespace engine {

bool IsWebAddress(std::string_view text) {
  const size_t end = text.find("://");
  if (end == text.npos || end + 3 == text.size()) return false;
  const std::string scheme = ToLower(text.substr(0, end));
  return (scheme == "http" || scheme == "https") &&
         std::ranges::none_of(text, [](unsigned char c) { return c < ' ' || c == 0x7F; });
}

bool HasScheme(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == text.npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(text[0])))
    return false;
  // A slash is not allowed before the colon, so "a/b:c" has no scheme.
  return std::ranges::all_of(text.substr(0, colon), [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  });
}

std::string FileAddress(std::string_view path) {
  std::string address = "file://";
  for (size_t start = 0;;) {
    const size_t slash = path.find('/', start);
    address += EscapeUrlText(path.substr(start, slash - start));
    if (slash == path.npos) return address;
    address += '/';
    start = slash + 1;
  }
}

std::string EscapeUrlText(std::string_view text) {
  // curl_easy_escape takes a length of 0 as a request to call strlen, which a view need not
  // support.
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

}  // namespace engine
