#pragma once

#include "foundation/android/safe_android_entity.h"

// Calls by raw handle. Each is written to the console first. Given a null handle it writes an error
// instead, and answers null or 0.

namespace zavudu::SafeAndroidJNI {

engine::JavaHandle FindClass(std::string_view name);
engine::JavaHandle GetStaticFieldID(engine::JavaHandle type, std::string_view name,
                                    std::string_view signature);
int32_t GetStaticIntField(engine::JavaHandle type, engine::JavaHandle field);
/// Drops the result.
void CallObjectMethod(engine::JavaHandle object, engine::JavaHandle method,
                      engine::JavaArguments args);

}  // namespace zavudu::SafeAndroidJNI

namespace zavudu::SafeAndroidJNIHelper {

engine::JavaHandle GetMethodID(engine::JavaHandle type, std::string_view name,
                               std::string_view signature);
std::vector<engine::JavaValue> CreateJNIArgArray(SafeAndroidEntity::Arguments args);

}  // namespace zavudu::SafeAndroidJNIHelper
