/*
 * Runs the Java object wrappers against a bridge that needs no Java, and checks the values they
 * return, the log they leave and the calls they refuse. The bridge has to be put into JavaRuntime
 * before the first wrapper is made.
 */
#include "foundation/android/safe_android_jni.h"
#include "support/core/core_test.h"

namespace zavudu {
namespace {

using engine::JavaArguments;
using engine::JavaHandle;
using engine::JavaValue;
using ::testing::ElementsAre;
using Text = std::string_view;

/// A runtime in which every call answers its first argument.
struct EchoBridge final : engine::JavaBridge {
  // The handles differ by kind, so a mixed-up class, object, field or method shows in a result.
  JavaHandle FindClass(Text) override { return JavaHandle{1}; }
  JavaHandle NewObject(Text, JavaArguments) override { return JavaHandle{2}; }
  JavaHandle ClassOf(JavaHandle) override { return JavaHandle{1}; }
  // Reads the first argument unchecked, so calls that reach the bridge have to pass at least one.
  JavaValue Call(JavaHandle, Text, JavaArguments args) override { return args[0]; }
  JavaValue CallStatic(JavaHandle, Text, JavaArguments args) override { return args[0]; }
  JavaValue GetStatic(JavaHandle, Text) override { return {}; }
  std::string Describe(JavaHandle) override { return "Echoed"; }
  void Release(JavaHandle) override {}
  JavaHandle GetStaticFieldId(JavaHandle, Text, Text) override { return JavaHandle{3}; }
  JavaHandle GetMethodId(JavaHandle, Text, Text) override { return JavaHandle{4}; }
  int32_t GetStaticIntField(JavaHandle, JavaHandle) override { return 5; }
  void CallObjectMethod(JavaHandle, JavaHandle, JavaArguments) override {}
};

using AndroidTest = testing::CoreTest;

TEST_F(AndroidTest, WrappersLogEachStepAndRefuseNullHandles) {
  EchoBridge bridge;
  engine::Get<engine::JavaRuntime>().bridge = bridge;
  TakeLog();
  SafeAndroidJavaObject intent("Intent");
  // The echo hands the same object back in a new wrapper. That one is named by Describe, hence
  // "Echoed Create" in the log, after the call is done.
  EXPECT_EQ(intent.Call<SafeAndroidJavaObject>("with", {intent}).RawObject(), intent.RawObject());
  EXPECT_EQ(intent.CallStatic<int32_t>("flags", {7}), 7);
  intent.Dispose();
  // The bridge would answer 5, so 0 shows that the null field was refused before reaching it.
  EXPECT_EQ(SafeAndroidJNI::GetStaticIntField(JavaHandle{1}, JavaHandle::Null), 0);
  EXPECT_THAT(
      TakeLog(),
      ElementsAre("Intent Create ", "Intent Start Call with", "Intent Done Call with",
                  "Echoed Create ", "Intent CallStatic flags", "Intent Done CallStatic flags",
                  "Intent Dispose ", "Attmpt to get static filed on null pointer"));
  // A disposed wrapper throws where the null field above gave a default.
  EXPECT_THROW(intent.Call("late", {1}), std::logic_error);
}

}  // namespace
}  // namespace zavudu
