#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/loop/engine.h"

namespace engine {

/// An object, class, field or method of the Android runtime.
enum class JavaHandle : uintptr_t { Null = 0 };

/// An argument or a result; the first alternative is null and void.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, JavaHandle>;
using JavaArguments = std::span<const JavaValue>;

/// The way into the Android runtime. A null handle is never passed to it.
class JavaBridge : public Tracked {
 public:
  // By name. The caller releases the objects and classes that it is given.
  virtual JavaHandle FindClass(std::string_view name) = 0;
  virtual JavaHandle NewObject(std::string_view className, JavaArguments args) = 0;
  virtual JavaHandle ClassOf(JavaHandle object) = 0;
  virtual JavaValue Call(JavaHandle target, std::string_view method, JavaArguments args) = 0;
  virtual JavaValue CallStatic(JavaHandle target, std::string_view method, JavaArguments args) = 0;
  virtual JavaValue GetStatic(JavaHandle target, std::string_view field) = 0;
  virtual std::string Describe(JavaHandle object) = 0;
  virtual void Release(JavaHandle object) = 0;

  // By member handle.
  virtual JavaHandle GetStaticFieldId(JavaHandle type, std::string_view name,
                                      std::string_view signature) = 0;
  virtual JavaHandle GetMethodId(JavaHandle type, std::string_view name,
                                 std::string_view signature) = 0;
  virtual int32_t GetStaticIntField(JavaHandle type, JavaHandle field) = 0;
  virtual void CallObjectMethod(JavaHandle object, JavaHandle method, JavaArguments args) = 0;
};

/// Where a platform that has a Java runtime puts its bridge.
struct JavaRuntime : Module {
  /// Empty on the desktop, so that using it throws.
  Ref<JavaBridge> bridge;
};

}  // namespace engine
