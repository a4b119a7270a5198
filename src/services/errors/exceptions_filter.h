#pragma once

#include <map>
#include <memory>

#include "core/errors/exception_args.h"
#include "services/errors/greedy_counter.h"

namespace zavudu {

/// The throttle state of one row, created at its first throttled report and kept for good.
struct ExceptionCounterItem {
  std::shared_ptr<const ExceptionsEntry> entry;
  std::unique_ptr<GreedyCounter> greedyCounter;
};

/// Occurrences per row id.
class ExceptionsCounters {
 public:
  /// Counts one report of the row; true when this one passes the throttle.
  bool IsCritical(const std::shared_ptr<const ExceptionsEntry>& entry);
  /// The row's current count; 1 when it has none.
  int GetAmount(int id);

  std::map<int, ExceptionCounterItem> CurrentExceptions;
};

/// Swallows repeated reports of rows with an `EventCounter` above 1, and redirects `Pass` rows.
/// Used under the exceptions manager's lock.
class ExceptionsFilter {
 public:
  /// True when the record is swallowed; sets its `count`.
  bool TryIgnore(ExceptionArgs& args);

 private:
  bool CheckPassEvent(const ExceptionsEntry& entry, const ExceptionArgs& args);

  ExceptionsCounters exceptionsCounters_;
  /// The rows whose reports are being redirected right now on this chain, outermost first.
  std::vector<int> passChain_;
};

}  // namespace zavudu
