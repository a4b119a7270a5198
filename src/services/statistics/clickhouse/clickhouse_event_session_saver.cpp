/*
 * Keeps a list of texts as one string in the engine's preferences: saving joins them with
 * `SplitKey` and reading splits there, so a text holding ";" would come back as two.
 */
#include "services/statistics/clickhouse/clickhouse_event_session_saver.h"

#include "engine/files/preferences.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

engine::Preferences& Preferences() { return engine::Get<engine::Preferences>(); }

}  // namespace

std::optional<std::vector<std::string>> ClickhouseEventSessionSaver::TryReadEvents() const {
  // Empty pieces are left out, so three texts of which one is empty read back as two.
  std::vector<std::string> events =
      SplitNonEmpty(Preferences().GetString(std::string(key_)), std::string_view(&SplitKey, 1));
  if (events.empty()) return std::nullopt;
  return events;
}

void ClickhouseEventSessionSaver::SaveEvents(const std::vector<std::string>& events) const {
  Preferences().SetString(std::string(key_), Join(events, std::string_view(&SplitKey, 1)));
  Preferences().Save();
}

void ClickhouseEventSessionSaver::ClearEvents() const {
  Preferences().DeleteKey(std::string(key_));
}

}  // namespace zavudu
