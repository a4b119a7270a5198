#include "core/developer/debug_method.h"

#include <stdexcept>

#include "foundation/text/format.h"

namespace zavudu {

void DebugMethodArgument::AddValue(std::string valueName, std::any value) {
  if (!value.has_value()) value = valueName;
  values.push_back({std::move(valueName), std::move(value)});
}

DebugMethodArgument& DebugMethodArguments::AddArgument(ParameterValueType type, std::string name) {
  return *arguments.emplace_back(DebugMethodArgument{type, std::move(name), {}});
}

namespace detail {

DebugMember NameDebugMember(std::string_view fullName, std::optional<ServiceType> target) {
  const size_t point = fullName.rfind('.');
  if (point == std::string_view::npos) {
    throw std::logic_error(Format("{0} is not of the form Type.Method", fullName));
  }
  return {std::string(fullName.substr(0, point)), std::string(fullName.substr(point + 1)), target};
}

std::vector<DebugMethod::Parameter> NameParameters(
    const std::vector<std::string>& names, const std::vector<const std::type_info*>& types) {
  CheckArgumentCount(names.size(), types.size());
  std::vector<DebugMethod::Parameter> parameters;
  for (size_t i = 0; i < names.size(); ++i) parameters.push_back({names[i], types[i]});
  return parameters;
}

void CheckArgumentCount(size_t given, size_t wanted) {
  if (given == wanted) return;
  throw std::logic_error(Format("A developer method has {0} parameters, not {1}", wanted, given));
}

}  // namespace detail
}  // namespace zavudu
