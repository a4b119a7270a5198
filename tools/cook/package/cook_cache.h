#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cook/convert/converter.h"

namespace zavudu::cook {

/// Results of earlier runs. Several cookers may share the folder, and it may be deleted at any
/// time.
class CookCache {
 public:
  explicit CookCache(std::string folder) : folder_(std::move(folder)) {}

  /// Nothing for an entry that is missing or damaged.
  std::optional<Files> Find(std::string_view key) const;
  void Store(std::string_view key, const Files& files) const;

 private:
  std::string PathOf(std::string_view key) const;

  std::string folder_;
};

}  // namespace zavudu::cook
