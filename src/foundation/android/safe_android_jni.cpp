/*
 * Passes calls on raw handles to the Java bridge and writes the function's name to the console
 * first. Functions that take handles check them with RefuseNull before Announce, so a refused call
 * leaves only an error line and never reaches the bridge.
 */
#include "foundation/android/safe_android_jni.h"

namespace zavudu {
namespace {

using engine::JavaHandle;
using engine::LogLevel;

constexpr const char* kNullFieldError = "Attmpt to get static filed on null pointer";

// Returns the bridge so that the call can be chained onto it, which ensures that the line is
// written before the call starts.
engine::JavaBridge& Announce(std::string_view function) {
  engine::console::Write(LogLevel::Info, function);
  return *engine::Get<engine::JavaRuntime>().bridge;
}

// True tells the caller to give up and return its empty answer.
bool RefuseNull(JavaHandle handle, std::string_view error) {
  if (handle == JavaHandle::Null) engine::console::Write(LogLevel::Error, error);
  return handle == JavaHandle::Null;
}

}  // namespace

JavaHandle SafeAndroidJNI::FindClass(std::string_view name) {
  return Announce("FindClass").FindClass(name);
}

JavaHandle SafeAndroidJNI::GetStaticFieldID(JavaHandle type, std::string_view name,
                                            std::string_view signature) {
  if (RefuseNull(type, kNullFieldError)) return JavaHandle::Null;
  return Announce("GetStaticFieldID").GetStaticFieldId(type, name, signature);
}

int32_t SafeAndroidJNI::GetStaticIntField(JavaHandle type, JavaHandle field) {
  // The check stops at the first null, so two null handles write one error. The 0 returned then
  // looks the same as a field that holds 0.
  if (RefuseNull(type, kNullFieldError) || RefuseNull(field, kNullFieldError)) return 0;
  return Announce("GetStaticIntField").GetStaticIntField(type, field);
}

void SafeAndroidJNI::CallObjectMethod(JavaHandle object, JavaHandle method,
                                      engine::JavaArguments args) {
  // The object is checked first, so its message is the one written when both handles are null.
  if (RefuseNull(object, "Attmpt to call method on null pointer")) return;
  if (RefuseNull(method, "Attmpt to call null pointer method")) return;
  Announce("CallObjectMethod").CallObjectMethod(object, method, args);
}

JavaHandle SafeAndroidJNIHelper::GetMethodID(JavaHandle type, std::string_view name,
                                             std::string_view signature) {
  if (RefuseNull(type, "Attmpt to get static method on null pointer")) return JavaHandle::Null;
  return Announce("GetMethodID").GetMethodId(type, name, signature);
}

std::vector<engine::JavaValue> SafeAndroidJNIHelper::CreateJNIArgArray(
    SafeAndroidEntity::Arguments args) {
  // Written directly, not through Announce, since the conversion needs no bridge.
  engine::console::Write(LogLevel::Info, "CreateJNIArgArray");
  return SafeAndroidEntity::ConvertArgs(args);
}

}  // namespace zavudu
