#pragma once

namespace zavudu {

/// Developer switches of the conditions.
struct ConditionsDeveloperSettings {
  /// Kept for testers' switch files; nothing in this build reads it.
  static inline bool LogConditions = false;
};

}  // namespace zavudu
