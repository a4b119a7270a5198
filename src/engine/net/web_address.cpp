#include "engine/net/web_address.h"

#include <curl/curl.h>

#include <algorithm>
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

std::string EscapeUrlText(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

}  // namespace engine
