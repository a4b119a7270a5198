// The key/value record of the local store, read, looked into and written back.

#include "common/fuzz_setup.h"
#include "core/storage/key_value_data_holder.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing([&] {
    const KeyValueDataHolder holder = KeyValueDataHolder::Parse(fuzz::Bytes(data, size));
    holder.Find("Boolean", "GDPRAccepted");
    KeyValueDataHolder::Parse(holder.ToJson());
  });
}
