/*
 * Hands error reports to the subscribers, or logs them when there are none. The overloads by key
 * and by id build a record and pass it through Deliver, which ends in the Report that takes a
 * ready record. One mutex guards the subscriber list for all threads.
 */
#include "core/errors/exc.h"

#include <mutex>
#include <vector>

#include "core/log/log.h"

namespace zavudu::Exc {
namespace {

using Handlers = std::vector<ExceptionReceived::Handler>;

std::mutex subscribersMutex;
Handlers subscribers;

// Returns a copy so that handlers run without the lock; a handler may then subscribe, unsubscribe
// or report again without locking this mutex twice. Handlers that have become empty are dropped
// first.
Handlers LiveSubscribers() {
  const std::lock_guard lock(subscribersMutex);
  std::erase_if(subscribers, [](const auto& handler) { return !handler; });
  return subscribers;
}

void Deliver(ExceptionArgs args, const ReportValue& context, const ReportValue& data) {
  args.context = context.text;
  args.data = data.text;
  if (!LiveSubscribers().empty()) return Report(args);

  // Only the first exception found is logged: the explicit one, then the data's, then the
  // context's. `as_const` gives the three pointers one type, which the braced list needs.
  for (const ExceptionInfo* exception :
       {&std::as_const(args).exc, &data.exception, &context.exception}) {
    if (!*exception) continue;
    Log::Error("{0}", *exception);
    break;
  }
  Log::Error("No subscribers to exception {0} {1} {2} {3}",
             args.key.empty() ? ToText(args.Id) : args.key, args.title, args.context, args.data);
}

}  // namespace

void Report(std::string_view key, std::string_view title, const ReportValue& context,
            const ReportValue& data, const ExceptionInfo& exception, bool debug) {
  Deliver({.key = std::string(key), .title = std::string(title), .exc = exception, .debug = debug},
          context, data);
}

void Report(std::string_view key, const std::exception& exception) {
  Report(key, {}, {}, {}, exception);
}

void Report(std::string_view key, std::string_view title, const std::exception& exception) {
  Report(key, title, {}, {}, exception);
}

void Report(int id, std::string_view title, const ReportValue& context, const ReportValue& data,
            const ExceptionInfo& exception, bool debug, std::string_view userId) {
  Deliver({.Id = id,
           .title = std::string(title),
           .exc = exception,
           .debug = debug,
           .userId = std::string(userId)},
          context, data);
}

void Report(const ExceptionArgs& args) {
  // The loop walks a copy, so a handler unsubscribed meanwhile by another thread may still get
  // this report.
  for (const auto& subscriber : LiveSubscribers()) subscriber(args);
}

void ExceptionReceived::Subscribe(Handler handler) {
  const std::lock_guard lock(subscribersMutex);
  subscribers.push_back(std::move(handler));
}

void ExceptionReceived::Unsubscribe(const Handler& handler) {
  const std::lock_guard lock(subscribersMutex);
  std::erase(subscribers, handler);
}

}  // namespace zavudu::Exc
