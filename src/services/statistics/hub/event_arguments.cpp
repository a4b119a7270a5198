/*
 * Renders event values as text and collects an event's parameters into a keyed map, either for
 * outside services or for the collector.
 */
#include "services/statistics/hub/event_arguments.h"

#include <ranges>

#include "foundation/text/collection_text.h"
#include "foundation/text/to_text.h"

namespace zavudu {

std::string EventValueText(const EventValue& value) {
  return std::visit([](const auto& each) { return ToText(each); }, value);
}

std::string DescribeParams(const EventParams& params) {
  const auto texts = params | std::views::transform([](const auto& entry) {
                       return std::pair<const std::string&, std::string>(
                           entry.first, EventValueText(entry.second));
                     });
  return DictionaryToString(texts, ": ", ", ");
}

EventParams EventArguments::GetArguments(bool codeName) const {
  EventParams params;
  for (const Parameter& parameter : parameters) {
    // A parameter without a key of the chosen kind is left out: one with a null `codeName` appears
    // under its long key alone.
    if (const char* key = codeName ? parameter.codeName : parameter.name) {
      params.Set(key, parameter.value);
    }
  }
  return params;
}

}  // namespace zavudu
