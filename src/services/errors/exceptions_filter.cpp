/*
 * Decides whether a report goes on or is swallowed. `TryIgnore` first counts reports of rows with
 * an `EventCounter` above 1 and stops those that the throttle holds back. A report that gets
 * through goes to `CheckPassEvent`, which may replace it with a report of another row. That nested
 * report can come back here before the outer call ends, and `passChain_` records the rows on the
 * way.
 */
#include "services/errors/exceptions_filter.h"

#include <algorithm>

#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "tables/exceptions_entry.h"

namespace zavudu {

bool ExceptionsCounters::IsCritical(const std::shared_ptr<const ExceptionsEntry>& entry) {
  // The counter takes its limits from the row at the first report of that id; later reports reuse
  // it and do not read them again.
  auto [place, created] = CurrentExceptions.try_emplace(entry->Id);
  ExceptionCounterItem& item = place->second;
  if (created) {
    item.entry = entry;
    item.greedyCounter = std::make_unique<GreedyCounter>(entry->EventCounter, entry->ResetTimeout);
    item.greedyCounter->Start();
  }
  // The report is counted before the mode is looked at, so the count rises in both. With
  // `DisplayFirstEvent` 1 the report that brings the count to 1 passes, otherwise the one for
  // which `PushError` returns true.
  const bool reached = item.greedyCounter->PushError();
  if (entry->DisplayFirstEvent == 1) return item.greedyCounter->CurrentAmount() == 1;
  return reached;
}

int ExceptionsCounters::GetAmount(int id) {
  const auto place = CurrentExceptions.find(id);
  return place == CurrentExceptions.end() ? 1 : place->second.greedyCounter->CurrentAmount();
}

bool ExceptionsFilter::TryIgnore(ExceptionArgs& args) {
  const auto& entry = args.exceptionEntry;
  if (!entry) return false;
  if (entry->EventCounter > 1) {
    if (!exceptionsCounters_.IsCritical(entry)) {
      args.count = exceptionsCounters_.GetAmount(entry->Id);
      return true;
    }
    // A report that passes carries the full number, so with `EventCounter` 3 the log line shows
    // 3/3.
    args.count = entry->EventCounter;
  }
  return CheckPassEvent(*entry, args);
}

// A chain of `Pass` rows that comes back to a row already in it would recurse for ever, so the
// report that closes the loop is replaced by one about the loop.
bool ExceptionsFilter::CheckPassEvent(const ExceptionsEntry& entry, const ExceptionArgs& args) {
  const int pass = entry.Pass.Id();
  if (pass <= 0) return false;
  // Take row 5 passing to 8 and 8 back to 5. Reporting 5 puts 5 on the chain and reports 8; there
  // the target 5 is found on the chain, and the loop is reported instead. A row that passes to
  // itself needs its own test, as it is not on the chain yet.
  if (pass == entry.Id || std::ranges::find(passChain_, pass) != passChain_.end()) {
    Exc::Report(ExcMap::RUNTIME_ERROR, "CheckPassEvent exception", entry.Id, pass);
    return true;
  }
  passChain_.push_back(entry.Id);
  try {
    Exc::Report(ExceptionArgs{.Id = pass,
                              .title = "Pass",
                              .context = args.context,
                              .data = args.data,
                              .exc = args.exc,
                              .debug = args.debug,
                              .validForStatistics = false});
  } catch (...) {
    // The row must leave the chain on failure too, or a later redirect to it would be taken for a
    // loop.
    passChain_.pop_back();
    throw;
  }
  passChain_.pop_back();
  // The original is swallowed, because the report of the target row has taken its place.
  return true;
}

}  // namespace zavudu
