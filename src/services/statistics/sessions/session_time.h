#pragma once

#include "core/context/context_instance.h"

namespace zavudu {

/// Decides once, when the game has loaded and the country lookup has had its first try, whether the
/// last session goes on or a new one starts.
class SessionTimeStatisticsSender final : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr int32_t SESSION_START = 1;
  static constexpr int32_t SESSION_END = 0;

  /// The decision has been made.
  bool StatSentOnStart() const { return statSentOnStart_; }

 protected:
  void Initialize() override;

 private:
  void TrySendSessionStats();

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
