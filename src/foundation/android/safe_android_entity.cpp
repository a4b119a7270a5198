/*
 * Wraps a Java handle and writes console lines around its use. The header's Call, CallStatic and
 * GetStatic templates come here with a name, pass through Target, which rejects a null handle, and
 * then reach the bridge; the templates convert the result. A call that throws or crashes leaves
 * its opening line without a "Done" line, which shows where it stopped.
 */
#include "foundation/android/safe_android_entity.h"

#include "foundation/text/format.h"

namespace zavudu {
namespace {

using engine::JavaHandle;
using engine::JavaValue;

engine::JavaBridge& Bridge() { return *engine::Get<engine::JavaRuntime>().bridge; }

// A null handle gets a fixed name, so the bridge is never asked to describe it.
std::string NameOf(JavaHandle object, const char* whenNull) {
  return object == JavaHandle::Null ? whenNull : Bridge().Describe(object);
}

}  // namespace

SafeAndroidEntity::SafeAndroidEntity(std::string name, JavaHandle object, bool announcesResults)
    : entityName(std::move(name)), object_(object), announcesResults_(announcesResults) {
  Log("Create");
}

std::vector<JavaValue> SafeAndroidEntity::ConvertArgs(Arguments args) {
  std::vector<JavaValue> values;
  for (const Argument& argument : args) values.push_back(argument.value);
  return values;
}

JavaHandle SafeAndroidEntity::GetRawClass() const {
  Log("GetRawClass");
  return Bridge().ClassOf(Target());
}

// Unlike GetRawClass, this does not go through Target, so after Dispose it answers the null handle
// instead of throwing.
JavaHandle SafeAndroidEntity::GetRawObject() const {
  Log("GetRawObject");
  return object_;
}

void SafeAndroidEntity::Dispose() {
  Log("Dispose");
  // The handle is set to null before Release runs, so a second Dispose releases nothing and later
  // calls throw in Target. Destruction does not call this, so the owner has to.
  if (object_ != JavaHandle::Null) Bridge().Release(std::exchange(object_, JavaHandle::Null));
}

void SafeAndroidEntity::Log(std::string_view action, std::string_view name) const {
  engine::console::Write(engine::LogLevel::Info, Format("{0} {1} {2}", entityName, action, name));
}

JavaHandle SafeAndroidEntity::Target() const {
  if (object_ == JavaHandle::Null) throw std::logic_error(entityName + " is null or disposed");
  return object_;
}

// With a result type, an object wrapper named Foo writes "Foo Start Call getId"; without one, or
// on a class wrapper, it writes "Foo Call getId".
JavaValue SafeAndroidEntity::CallMember(std::string_view name, Arguments args, bool announce) {
  Log(announce ? "Start Call" : "Call", name);
  JavaValue result = Bridge().Call(Target(), name, ConvertArgs(args));
  Log("Done Call", name);
  return result;
}

JavaValue SafeAndroidEntity::CallStaticMember(std::string_view name, Arguments args) {
  Log("CallStatic", name);
  JavaValue result = Bridge().CallStatic(Target(), name, ConvertArgs(args));
  Log("Done CallStatic", name);
  return result;
}

JavaValue SafeAndroidEntity::ReadStatic(std::string_view name) {
  Log("GetStatic", name);
  JavaValue result = Bridge().GetStatic(Target(), name);
  Log("Done GetStatic", name);
  return result;
}

// Null is accepted here because a call that returns nothing or null still has to yield a wrapper.
SafeAndroidJavaObject::SafeAndroidJavaObject(JavaHandle object)
    : SafeAndroidEntity(NameOf(object, "JavaObject"), object, true) {}

SafeAndroidJavaObject::SafeAndroidJavaObject(const std::string& className, Arguments args)
    : SafeAndroidEntity(className, Bridge().NewObject(className, ConvertArgs(args)), true) {}

SafeAndroidJavaClass::SafeAndroidJavaClass(JavaHandle type)
    : SafeAndroidEntity(NameOf(type, "JavaClass"), type, false) {}

SafeAndroidJavaClass::SafeAndroidJavaClass(const std::string& className)
    : SafeAndroidEntity(className, Bridge().FindClass(className), false) {}

}  // namespace zavudu
