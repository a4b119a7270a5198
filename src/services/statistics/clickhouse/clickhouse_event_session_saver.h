#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zavudu {

/// One list of texts under one key of the engine's preference store, joined with `SplitKey`. The
/// texts must not hold it.
class ClickhouseEventSessionSaver {
 public:
  static constexpr char SplitKey = ';';

  explicit constexpr ClickhouseEventSessionSaver(std::string_view key) : key_(key) {}

  /// The stored list; none when the key is missing or its text is empty.
  std::optional<std::vector<std::string>> TryReadEvents() const;
  /// Replaces the list and saves the store at once.
  void SaveEvents(const std::vector<std::string>& events) const;
  /// Deletes the key; the store is saved by the next save.
  void ClearEvents() const;

 private:
  std::string_view key_;
};

}  // namespace zavudu
