/*
 * Listens to `Exc::ExceptionReceived` between `Initialize` and `DisposeIfInitialized`, and offers
 * each report to the handlers of its key. A report whose key has no handlers is ignored.
 */
#include "support/content/key_handlers.h"

#include <ranges>

#include "core/errors/exc.h"

namespace zavudu::testing {

void KeyHandlers::Initialize() { Exc::ExceptionReceived::Subscribe({this, &KeyHandlers::Handle}); }

void KeyHandlers::DisposeIfInitialized() {
  Exc::ExceptionReceived::Unsubscribe({this, &KeyHandlers::Handle});
}

void KeyHandlers::AddHandler(ExceptionHandler handler, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) handlers_[key].push_back(handler);
}

void KeyHandlers::RemoveHandler(const ExceptionHandler& handler) {
  for (auto& [key, handlers] : handlers_) std::erase(handlers, handler);
}

void KeyHandlers::Handle(ExceptionArgs args) {
  const auto place = handlers_.find(args.key);
  if (place == handlers_.end()) return;
  // Iterates over a copy, since a handler may add or remove handlers while it runs.
  const std::vector<ExceptionHandler> handlers = place->second;
  for (const ExceptionHandler& handler : std::views::reverse(handlers)) {
    // Empty handlers are skipped; returning true takes the report.
    if (handler && handler(args)) return;
  }
}

}  // namespace zavudu::testing
