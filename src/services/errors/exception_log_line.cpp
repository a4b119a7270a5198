/*
 * Works out the severity of a report and composes its log title and message from the record and
 * its table row. The row may be missing, and both functions allow for that. `BuildMessage` writes
 * its results into the record it is given.
 */
#include "services/errors/exception_log_line.h"

#include "core/errors/stack_trace_utils.h"
#include "foundation/text/format.h"
#include "tables/exceptions_entry.h"

namespace zavudu {

ExceptionLogLevel LogLevelOf(const ExceptionArgs& args) {
  const auto& entry = args.exceptionEntry;
  // Tested before type 3, so a critical row of that type is an error, not information.
  if (!entry || entry->Type == 0 || entry->Type == 1 || entry->CheckIsCritical()) {
    return ExceptionLogLevel::Error;
  }
  return entry->Type == 3 ? ExceptionLogLevel::Info : ExceptionLogLevel::Warning;
}

void BuildMessage(ExceptionArgs& args) {
  const auto& entry = args.exceptionEntry;
  // Only a row that needs two or more events shows a counter: count 2 with `EventCounter` 3 gives
  // " 2/3".
  const std::string counter = entry && entry->EventCounter >= 2
                                  ? Format(" {0}/{1}", args.count, entry->EventCounter)
                                  : std::string();
  const std::string inContext = args.context.empty() ? std::string() : " in " + args.context;
  // Frame 5 on starts about where the report was made, past the manager's own frames.
  const std::string detail =
      " " + (args.exc ? args.exc.ToString() : StackTraceUtils::GetExtendedStack(5));
  // The numbers refer to argument positions, not to the order in the text: 8, 9 and 10 are printed
  // between earlier ones. A new argument goes at the end, or the numbers shift. Id 7 with no row
  // and no key reads "Exception id:7 (missing entry)".
  args.resultMessage = Format(
      "{0}{8}{1}{2} Exception {3}{9}{10} {4}{5}{6}{7}", args.processed ? "Handled " : "Unhandled ",
      counter, args.debug ? " [DEBUG]" : "", "id:" + ToText(args.Id),
      entry ? entry->Title : std::string(), " message: " + args.data, inContext, detail,
      args.displayed ? "Displayed " : "", args.key.empty() ? std::string() : " key:" + args.key,
      entry ? "" : " (missing entry)");
  // A title set by the reporter wins; otherwise id 7 in context "Shop" gives "Exception id:7 in
  // Shop".
  args.resultTitle =
      args.title.empty() ? Format("Exception id:{0}{1}", args.Id, inContext) : args.title;
}

}  // namespace zavudu
