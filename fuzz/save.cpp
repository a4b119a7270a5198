// A save file in the current form, read into the model as the save system reads it at start-up.

#include "common/fuzz_setup.h"
#include "core/context/context.h"
#include "model/save/save_serializers.h"
#include "model/store/abstract_shared_model.h"
#include "model/store/shared_model_manager.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::Permanent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing([&] {
    ISharedModelManager& model = *fuzz::Permanent().GetSharedObject<ISharedModelManager>();
    const auto messages = SaveSystem::JsonSaveSerializer().Parse(fuzz::Bytes(data, size), model);
    const ModelWriteScope writable;
    for (const SharedModelMessage& message : messages) message.Write(model);
  });
}
