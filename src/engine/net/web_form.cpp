/*
 * Collects parts in order for SocketTransfer to turn into a multipart body. Text fields leave the
 * file name and content type empty, and SocketTransfer then sets neither.
 */
#include "engine/net/web_form.h"

#include <algorithm>

namespace engine {

void WebForm::AddField(std::string name, std::string value) {
  parts_.push_back({std::move(name), std::move(value), {}, {}});
}

void WebForm::AddBinaryData(std::string name, std::string bytes, std::string fileName,
                            std::string contentType) {
  parts_.push_back(
      {std::move(name), std::move(bytes), std::move(fileName), std::move(contentType)});
}

// An unknown name gives nullopt, a field with an empty value gives an empty string.
std::optional<std::string> WebForm::Find(std::string_view name) const {
  const auto part = std::ranges::find(parts_, name, &Part::name);
  if (part == parts_.end()) return std::nullopt;
  return part->value;
}

}  // namespace engine
