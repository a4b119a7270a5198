#pragma once

#include <any>
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/context/context.h"
#include "core/registry/type_registry.h"
#include "foundation/text/to_text.h"

namespace zavudu {

enum class DebugMethodCategory { Common, Content, Zavudu, Levels, Profiling, StartingCharacters };

/// How a developer method shows in the console.
struct DebugMethodAttribute {
  /// The label; empty gives "Type.Method".
  std::string name{};
  DebugMethodCategory category = DebugMethodCategory::Common;
  float sort = std::numeric_limits<float>::max();
  /// Red, green, blue and optionally alpha; empty for the default colour.
  std::vector<float> color{};
  std::string tooltip{};
};

enum class ParameterValueType { Default, File, Directory, Custom };

struct DebugMethodArgumentValue {
  std::string name;
  /// Of the parameter's own type; text is a `std::string`.
  std::any value;
};

/// The ready-made values for one parameter.
struct DebugMethodArgument {
  /// Without a value the name is the value.
  void AddValue(std::string valueName, std::any value = {});

  ParameterValueType type = ParameterValueType::Default;
  std::string name;
  std::vector<DebugMethodArgumentValue> values;
};

/// What an argument provider fills: one `AddArgument` or `Skip` for each parameter, in order.
struct DebugMethodArguments {
  /// The reference stays valid while more arguments are added.
  DebugMethodArgument& AddArgument(ParameterValueType type, std::string name = {});
  void Skip() { arguments.emplace_back(); }

  std::deque<std::optional<DebugMethodArgument>> arguments;
  /// Shows the offered values even while the console's filter is empty.
  bool showUnfiltered = false;
  Ref<Context> context;
};

/// Raised by the owner of a provider when its values have changed.
struct DebugMethodRefreshGlobalEvent : GlobalEvent {};

/// A function, or a method of a service, that the developer console can call.
struct DebugMember {
  std::string typeName;
  std::string name;
  /// The service to call it on; nothing for a function.
  std::optional<ServiceType> target;
};

struct DebugMethod : DebugMember {
  struct Parameter {
    std::string name;
    const std::type_info* type;
  };

  DebugMethodAttribute attribute;
  std::vector<Parameter> parameters;
  bool returnsText = false;
  /// Takes the service (null for a function) and one value of each parameter's type, or throws.
  /// Answers the `ToText` of the result.
  std::function<std::string(Tracked* target, std::span<const std::any> values)> invoke;
};

/// Offers values for the developer methods of its type whose name its own name contains.
struct DebugArgumentsProvider : DebugMember {
  std::function<void(Tracked* target, DebugMethodArguments& arguments)> invoke;
};

namespace detail {

/// Splits "Type.Method".
DebugMember NameDebugMember(std::string_view fullName, std::optional<ServiceType> target);
/// Throws `std::logic_error` unless there is one name for each type.
std::vector<DebugMethod::Parameter> NameParameters(const std::vector<std::string>& names,
                                                   const std::vector<const std::type_info*>& types);
void CheckArgumentCount(size_t given, size_t wanted);

/// A `std::string_view` parameter is fed from a `std::string`.
template <class T>
using DebugValue = std::conditional_t<std::is_same_v<std::decay_t<T>, std::string_view>,
                                      std::string, std::decay_t<T>>;

template <class Service, class Result, class... Args>
struct DebugSignatureOf {
  static constexpr bool kReturnsText = std::is_same_v<std::decay_t<Result>, std::string>;

  static std::vector<const std::type_info*> Types() { return {&typeid(DebugValue<Args>)...}; }

  static std::optional<ServiceType> Target() {
    if constexpr (!std::is_void_v<Service>) return ServiceType::Of<Service>();
    return std::nullopt;
  }

  static decltype(auto) Call(auto code, [[maybe_unused]] Tracked* target, auto&... values) {
    if constexpr (std::is_void_v<Service>) {
      return code(values...);
    } else {
      return (dynamic_cast<Service&>(*target).*code)(values...);
    }
  }

  static std::string Unpack(auto code, Tracked* target, std::span<const std::any> values) {
    CheckArgumentCount(values.size(), sizeof...(Args));
    const auto call = [&]<size_t... I>(std::index_sequence<I...>)->Result {
      return Call(code, target, std::any_cast<const DebugValue<Args>&>(values[I])...);
    };
    if constexpr (std::is_void_v<Result>) {
      call(std::index_sequence_for<Args...>());
      return {};
    } else {
      return ToText(call(std::index_sequence_for<Args...>()));
    }
  }
};

template <class Result, class... Args>
DebugSignatureOf<void, Result, Args...> DebugSignature(Result (*)(Args...));
template <class Service, class Result, class... Args>
DebugSignatureOf<Service, Result, Args...> DebugSignature(Result (Service::*)(Args...));
template <class Service, class Result, class... Args>
DebugSignatureOf<Service, Result, Args...> DebugSignature(Result (Service::*)(Args...) const);

}  // namespace detail

/// Offers a function, or a method of a service, in the developer console:
/// `AddDebugMethod(registry, "Wallet.Give", &Wallet::Give, {"id", "amount"}, {.name = "Give"})`.
/// The console has inputs for bool, int32_t, int64_t, float, double, text, `Vec3` and `Color`.
template <class Code>
void AddDebugMethod(TypeRegistry& registry, std::string_view fullName, Code code,
                    const std::vector<std::string>& parameterNames = {},
                    DebugMethodAttribute attribute = {}) {
  using Signature = decltype(detail::DebugSignature(code));
  registry.AddMethod(std::make_shared<DebugMethod>(
      detail::NameDebugMember(fullName, Signature::Target()), std::move(attribute),
      detail::NameParameters(parameterNames, Signature::Types()), Signature::kReturnsText,
      [code](Tracked* target, std::span<const std::any> values) {
        return Signature::Unpack(code, target, values);
      }));
}

/// Offers an argument provider, which takes a `DebugMethodArguments&`:
/// `AddDebugArguments(registry, "Wallet.GiveArgs", &Wallet::GiveArgs)`.
template <class Code>
void AddDebugArguments(TypeRegistry& registry, std::string_view fullName, Code code) {
  using Signature = decltype(detail::DebugSignature(code));
  registry.AddProvider(std::make_shared<DebugArgumentsProvider>(
      detail::NameDebugMember(fullName, Signature::Target()),
      [code](Tracked* target, DebugMethodArguments& arguments) {
        Signature::Call(code, target, arguments);
      }));
}

}  // namespace zavudu
