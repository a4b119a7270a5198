#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/type_name.h"

namespace zavudu {

using engine::TypeName;

/// The shortest text that reads back as the same number, with "." whatever the locale: "1", "0.1",
/// "1E+20", "NaN", "-Infinity".
std::string NumberToText(float value);
std::string NumberToText(double value);

/// How any value reads in a log line, a report or a format. A flag is "True" or "False", a vector
/// "(1, 2.5)", and an exception its class and message. A type speaks for itself through a
/// `ToString` member or a free `ToString` beside it; without one an enumeration is its number and
/// an object the name of its class. A pointer, handle or optional reads as its target, and as empty
/// text without one.
template <class T>
std::string ToText(const T& value) {
  if constexpr (std::is_null_pointer_v<T>) {
    return {};
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return value ? value : "";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, value);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return NumberToText(value);
  } else if constexpr (std::is_same_v<T, std::type_info>) {
    return TypeName(value);
  } else if constexpr (std::is_base_of_v<std::exception, T>) {
    return TypeName(typeid(value)) + ": " + value.what();
  } else if constexpr (requires { value.ToString(); }) {
    return std::string(value.ToString());
  } else if constexpr (requires { value ? &*value : nullptr; }) {
    return value ? ToText(*value) : std::string();
  } else if constexpr (requires { ToString(value); }) {
    return std::string(ToString(value));
  } else if constexpr (requires { value[T::length() - 1] + 0.0f; }) {
    std::string text = "(" + ToText(value[0]);
    for (int i = 1; i < T::length(); ++i) text += ", " + ToText(value[i]);
    return text + ")";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<int64_t>(value));
  } else {
    return TypeName(typeid(value));
  }
}

}  // namespace zavudu
