#include "services/statistics/hub/event_arguments.h"

#include "foundation/text/strings.h"
#include "foundation/text/to_text.h"

namespace zavudu {

std::string EventValueText(const EventValue& value) {
  return std::visit([](const auto& each) { return ToText(each); }, value);
}

std::string DescribeParams(const EventParams& params) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : params) pairs.push_back(key + ": " + EventValueText(value));
  return Join(pairs, ", ");
}

EventParams EventArguments::GetArguments(bool codeName) const {
  EventParams params;
  for (const Parameter& parameter : parameters) {
    if (const char* key = codeName ? parameter.codeName : parameter.name) {
      params.Set(key, parameter.value);
    }
  }
  return params;
}

}  // namespace zavudu
