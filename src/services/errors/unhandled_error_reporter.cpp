/*
 * Listens to the engine's console and turns each line that passes a chain of filters into an
 * `ExceptionArgs`, which is logged and then handed to the shared `ErrorSender`. `Initialize`
 * fetches the sender, copies the exceptions table into a map by title and adds the console
 * listener last, so a message from another thread finds both ready. `TakeRows` replaces that map
 * after each deploy while `OnLogMessageReceived` reads it, and `rowsMutex_` guards the two against
 * each other.
 */
#include "services/errors/unhandled_error_reporter.h"

#include <array>

#include "content/deploy/deploy_events.h"
#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "core/errors/exc_map.h"
#include "core/errors/stack_trace_utils.h"
#include "services/errors/error_sender.h"
#include "tables/exceptions_entry.h"

namespace zavudu {
namespace {

constexpr std::string_view kOutOfMemory = "Could not allocate memory: System out of memory!";

// The array size has to match the number of texts. With a larger size the spare elements would be
// empty views, which are found in any message, so every message would be ignored.
constexpr std::array<std::string_view, 7> kIgnored = {
    "Creating new PlayGamesPlatform",
    "Android Play Services: Player authentication failed, code:Authentication canceled",
    "Facebook: Login error ",
    "Unavailable product",
    "Material BlowMaterial doesn't have _Stencil property",
    "Curl error 65",
    "This can sometimes happen directly after destroying a webview. In that case, it is benign and "
    "this message can be ignored."};

constexpr std::array<std::string_view, 10> kNetworkErrors = {
    "Unable to resolve host",
    "java.net.UnknownHostException",
    "No address associated with hostname",
    "java.net.ConnectException",
    "java.net.SocketException",
    "unexpected end of stream",
    "SSLHandshakeException",
    "java.io.InterruptedIOException: thread interrupted",
    "java.io.IOException: unexpected end of stream",
    "Failed to connect to"};

// Plain case-sensitive search at any position: "Curl error 65" also matches "Request failed: Curl
// error 65, retrying". An empty list matches nothing.
bool ContainsAny(std::string_view text, std::span<const std::string_view> parts) {
  for (const std::string_view part : parts) {
    if (text.find(part) != std::string_view::npos) return true;
  }
  return false;
}

// `Info` would also come out as "Error", but `OnLogMessageReceived` drops that level before it
// asks for a name.
std::string_view TypeName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Warning: return "Warning";
    case engine::LogLevel::Exception: return "Exception";
    default: return "Error";
  }
}

}  // namespace

UnhandledErrorReporter::~UnhandledErrorReporter() { DisposeIfInitialized(); }

bool UnhandledErrorReporter::IgnoreMessage(std::string_view message) {
  return ContainsAny(message, kIgnored);
}

bool UnhandledErrorReporter::IgnoreMessageAndStack(std::string_view message,
                                                   std::string_view stack) {
  // Both texts are needed: the same Java exception with another stack is still reported, and so is
  // another message with this stack.
  return message.find("java.lang.ArrayIndexOutOfBoundsException") != std::string_view::npos &&
         stack.find("StackTraceUtils.GetBasicStack") != std::string_view::npos;
}

// The engine's messages come without a stack, so the report takes the one that wrote it.
std::string UnhandledErrorReporter::CurrentStack(std::string_view message) {
  // A failure to read the stack must not cost the report, so it is logged and the report goes on
  // with an empty stack.
  try {
    return CompileConstants::RELEASE ? StackTraceUtils::GetBasicStack()
                                     : StackTraceUtils::GetExtendedStack(0);
  } catch (const std::exception& error) {
    Log::Error("Exception getting stacktrace for log:{0} with ex:{1}", message, error);
    return {};
  }
}

bool UnhandledErrorReporter::IsNetworkError(std::string_view message) {
  return ContainsAny(message, kNetworkErrors);
}

void UnhandledErrorReporter::Initialize() {
  sender_ = GetSharedObject<ErrorSender>();
  content_ = context->content;
  // The subscription covers later deploys, and the direct call below covers content that is bound
  // already.
  AddDisposable(context->events.Subscribe<DeployLoaded>(this, &UnhandledErrorReporter::TakeRows));
  TakeRows();
  engine::console::AddListener({this, &UnhandledErrorReporter::OnLogMessageReceived});
  listening_ = true;
}

// The first row of each title, in the table's order; none while the table is not bound.
void UnhandledErrorReporter::TakeRows() {
  // The new map is built without the lock, so console threads wait only while it is swapped in.
  // When the table is not bound the map stays empty and replaces the old rows all the same.
  Rows rows;
  if (content_ && content_->TryGetMap(typeid(ExceptionsEntry))) {
    for (const auto row : content_->GetMap<ExceptionsEntry>()) {
      // `try_emplace` leaves an existing key alone, so of two rows with the same title the earlier
      // one stays. The shared pointer keeps a row alive for a report still using it after the map
      // is replaced.
      rows.try_emplace(row->Title,
                       std::static_pointer_cast<const ExceptionsEntry>(row->shared_from_this()));
    }
  }
  const std::lock_guard lock(rowsMutex_);
  rows_ = std::move(rows);
}

void UnhandledErrorReporter::DisposeIfInitialized() {
  // Both the dispose path and the destructor come here, so the flag makes a second call, or one
  // without a prior `Initialize`, do nothing.
  if (!listening_) return;
  listening_ = false;
  engine::console::RemoveListener({this, &UnhandledErrorReporter::OnLogMessageReceived});
}

void UnhandledErrorReporter::OnLogMessageReceived(engine::LogLevel level,
                                                  std::string_view message) {
  ErrorSender* sender = sender_.Get();
  // `Log::Processing()` breaks a loop: this method logs too, and without the check its own lines
  // would come back as new errors. These tests stand before `CurrentStack`, so a dropped message
  // costs no stack capture.
  if (!sender || Log::Processing() || level == engine::LogLevel::Info || IgnoreMessage(message))
    return;
  const std::string stack = CurrentStack(message);
  if (IgnoreMessageAndStack(message, stack)) return;
  const bool warning = level == engine::LogLevel::Warning;
  // The out-of-memory text wins over the level, so even a warning that contains it gets
  // `OUT_OF_MEMORY`. Otherwise a warning gets its own key, and errors and exceptions share
  // `UNHANDLED_ENGINE_ERROR`.
  ExceptionArgs args{
      .key = message.find(kOutOfMemory) != std::string_view::npos
                 ? ExcMap::OUT_OF_MEMORY
                 : (warning ? ExcMap::UNHANDLED_ENGINE_WARNING : ExcMap::UNHANDLED_ENGINE_ERROR),
      .resultTitle = std::string(message),
      .resultMessage = stack,
      .validForStatistics = true,
      .attachLog = true};
  {
    // The lock covers the lookup alone and is released before logging and sending. A key without a
    // row leaves `exceptionEntry` as it was.
    const std::lock_guard lock(rowsMutex_);
    if (const auto row = rows_.find(args.key); row != rows_.end())
      args.exceptionEntry = row->second;
  }
  const auto line = "{0} logString:{1} logType:{2} stacktrace:{3}";
  if (warning)
    Log::Warning(line, args.ToString(), message, TypeName(level), args.resultMessage);
  else
    Log::Error(line, args.ToString(), message, TypeName(level), args.resultMessage);
  // This stands after the logging on purpose of order: moved up to the other filters, it would
  // take connection failures out of the log as well.
  if (IsNetworkError(message)) return;
  sender->TryReport(args);
}

}  // namespace zavudu
