// A zip bundle, opened from memory as a downloaded one is, with each of its files read.

#include "engine/assets/bundle.h"

#include <string>

#include "common/fuzz_setup.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing([&] {
    const auto bundle = engine::Bundle::FromMemory(fuzz::Bytes(data, size));
    for (const std::string& name : bundle->FileNames()) bundle->ReadFile(name);
  });
}
