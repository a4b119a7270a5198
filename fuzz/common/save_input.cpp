/*
 * Feeds a parsed save into the permanent context's shared model, which is not reset between calls.
 */
#include "common/save_input.h"

#include "common/fuzz_setup.h"
#include "core/context/context.h"
#include "model/save/save_serializers.h"
#include "model/store/abstract_shared_model.h"
#include "model/store/shared_model_manager.h"

namespace zavudu::fuzz {

void ReadSave(const SaveSystem::ISerializer& serializer, std::string_view bytes) {
  ISharedModelManager& model = *Permanent().GetSharedObject<ISharedModelManager>();
  const auto messages = serializer.Parse(bytes, model);
  // Opened after parsing, so bytes that the serializer refuses throw before any message is
  // written.
  const ModelWriteScope writable;
  for (const SharedModelMessage& message : messages) message.Write(model);
}

}  // namespace zavudu::fuzz
