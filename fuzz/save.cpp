// A save file in the current form, read into the model as the save system reads it at start-up.

#include "common/fuzz_setup.h"
#include "common/save_input.h"
#include "model/save/save_serializers.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::Permanent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing(
      [&] { fuzz::ReadSave(SaveSystem::JsonSaveSerializer(), fuzz::Bytes(data, size)); });
}
