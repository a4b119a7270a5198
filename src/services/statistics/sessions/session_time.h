#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

class UserSharedModel;

/// Decides once, when the game has loaded and the country lookup has had its first try, whether the
/// last session goes on or a new one starts.
class SessionTimeStatisticsSender final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr int32_t SESSION_START = 1;
  static constexpr int32_t SESSION_END = 0;

  /// The decision has been made.
  bool StatSentOnStart() const { return statSentOnStart_; }
  /// Seconds from the moment the last run was last seen alive to `now` (Unix seconds).
  int64_t GetOfflineInterval(int32_t now) const;
  /// The last session's length in seconds; 0 while its start or end is unset.
  int32_t GetLastSessionDuration() const;

 protected:
  void Initialize() override;

 private:
  void TrySendSessionStats();
  const UserSharedModel& User() const;

  bool sessionStarted_ = false;
  bool statSentOnStart_ = false;
};

/// From that decision on, stamps the model every two seconds with "still playing".
class SessionTimeTracker final : public SharedObjectWithDisposeFlagCheck {
 protected:
  void Initialize() override;

 private:
  void UpdateLastSessionTimestamp();
};

}  // namespace zavudu
