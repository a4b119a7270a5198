// The version info that the version server answers with.

#include "common/fuzz_setup.h"
#include "core/versions/content_version_info.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing([&] { ContentVersionInfo::Parse(fuzz::Bytes(data, size)); });
}
