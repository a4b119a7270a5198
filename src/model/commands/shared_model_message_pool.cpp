/*
 * Files change records under the address of the command object, not its content. A record must
 * therefore be removed before its command is destroyed, or a new command at the same address would
 * seem to have one already.
 */
#include "model/commands/shared_model_message_pool.h"

#include <stdexcept>

namespace zavudu {

const std::vector<ModelChange>* SharedModelMessagePool::TryGetMessage(
    const SharedCommand& command) const {
  const auto found = messages_.find(&command);
  return found == messages_.end() ? nullptr : &found->second;
}

void SharedModelMessagePool::SaveProcessedMessage(std::vector<ModelChange> diff,
                                                  const SharedCommand& command) {
  if (!messages_.try_emplace(&command, std::move(diff)).second) {
    throw std::logic_error("The command already has a change record");
  }
}

SharedModelMessagePool& SharedModelMessagePoolHolder::Get() const {
  if (!pool_) throw std::logic_error("SharedModelMessagePoolHolder is not initialized");
  return *pool_;
}

}  // namespace zavudu
