#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/java_bridge.h"

namespace zavudu {

/// A Java object or class whose every use is written to the console first, so that a crash in
/// native code can be traced. A call on a null or disposed one throws std::logic_error.
class SafeAndroidEntity {
 public:
  /// A plain value, or a wrapper, which is passed as the handle that it wraps.
  struct Argument {
    template <std::convertible_to<engine::JavaValue> T>
    Argument(T plain) : value(std::move(plain)) {}
    Argument(const SafeAndroidEntity& wrapper) : value(wrapper.RawObject()) {}

    engine::JavaValue value;
  };
  using Arguments = std::initializer_list<Argument>;

  static std::vector<engine::JavaValue> ConvertArgs(Arguments args);

  SafeAndroidEntity(const SafeAndroidEntity&) = delete;
  SafeAndroidEntity& operator=(const SafeAndroidEntity&) = delete;

  // T is void, one of the types of `JavaValue`, or a wrapper class. A result of another type
  // throws std::bad_variant_access.
  template <class T = void>
  T Call(std::string_view name, Arguments args = {}) {
    return As<T>(CallMember(name, args, announcesResults_ && !std::is_void_v<T>));
  }
  template <class T = void>
  T CallStatic(std::string_view name, Arguments args = {}) {
    return As<T>(CallStaticMember(name, args));
  }
  template <class T>
  T GetStatic(std::string_view name) {
    return As<T>(ReadStatic(name));
  }

  engine::JavaHandle RawObject() const { return object_; }
  engine::JavaHandle GetRawClass() const;
  engine::JavaHandle GetRawObject() const;

  /// Releases the Java side.
  void Dispose();

  const std::string entityName;

 protected:
  SafeAndroidEntity(std::string name, engine::JavaHandle object, bool announcesResults);
  ~SafeAndroidEntity() = default;

 private:
  template <class T>
  static T As([[maybe_unused]] const engine::JavaValue& value) {
    if constexpr (std::derived_from<T, SafeAndroidEntity>) {
      return T(value.index() == 0 ? engine::JavaHandle::Null : std::get<engine::JavaHandle>(value));
    } else if constexpr (!std::is_void_v<T>) {
      return std::get<T>(value);
    }
  }

  void Log(std::string_view action, std::string_view name = {}) const;
  engine::JavaHandle Target() const;
  engine::JavaValue CallMember(std::string_view name, Arguments args, bool announce);
  engine::JavaValue CallStaticMember(std::string_view name, Arguments args);
  engine::JavaValue ReadStatic(std::string_view name);

  engine::JavaHandle object_;
  /// A call with a result is logged as "Start Call".
  bool announcesResults_;
};

class SafeAndroidJavaObject final : public SafeAndroidEntity {
 public:
  explicit SafeAndroidJavaObject(engine::JavaHandle object);
  /// Makes a new object of that class.
  explicit SafeAndroidJavaObject(const std::string& className, Arguments args = {});
};

class SafeAndroidJavaClass final : public SafeAndroidEntity {
 public:
  explicit SafeAndroidJavaClass(engine::JavaHandle type);
  explicit SafeAndroidJavaClass(const std::string& className);
};

}  // namespace zavudu
