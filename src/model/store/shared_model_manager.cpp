/*
 * Creates the store's nodes from the types the assembly scanner finds, and indexes them by type
 * id. `Clear` builds both lists and hands every node the same recorder, so all writes meet in one
 * record; `NodeOf` then answers the header's lookups from the index. Until `Initialize` has run,
 * no type is found.
 */
#include "model/store/shared_model_manager.h"

#include "core/errors/exc.h"
#include "core/registry/assembly_scanner_utils.h"
#include "model/commands/shared_logic_commands_queue.h"
#include "model/store/update_message_recorder.h"

namespace zavudu {

using AssemblyScannerUtils::CreateInstances;

SharedModelManager::SharedModelManager() : recorder_(std::make_unique<UpdateMessageRecorder>()) {}
SharedModelManager::~SharedModelManager() = default;

void SharedModelManager::Initialize() {
  Clear();
  GetSharedObject<SharedLogicCommandsQueue>();
}

void SharedModelManager::CreateUser() {
  // The hooks write with no command running, which the recorder refuses while the model is closed.
  const ModelWriteScope writable;
  for (const auto& hook :
       CreateInstances<ISharedLogicCreateUserController>(*context->assemblyScanner)) {
    hook->Create(*context, *this);
  }
}

std::string ISharedModelManager::ReportMissing(std::string_view what, const ModelType& type) {
  std::string title = std::string(what) + std::string(type.name) + "SharedModel";
  Exc::Report(ExcMap::RUNTIME_ERROR, title);
  return title;
}

ISharedModelNode* SharedModelManager::NodeOf(const ModelType& type) const {
  const bool known = type.id >= 0 && type.id < std::ssize(nodesByTypeId_);
  return known ? nodesByTypeId_[type.id] : nullptr;
}

void SharedModelManager::Clear() {
  for (auto& node : nodes_) droppedNodes_.push_back(std::move(node));
  nodes_ = CreateInstances<ISharedModelNode>(*context->assemblyScanner);
  nodesByTypeId_.clear();
  for (const auto& node : nodes_) {
    node->SetRecorder(*recorder_);
    const auto id = static_cast<size_t>(node->Type().id);
    // Ids may have gaps: with ids 0 and 3 the table has four places, and `NodeOf` answers null for
    // 1 and 2.
    if (nodesByTypeId_.size() <= id) nodesByTypeId_.resize(id + 1);
    if (std::exchange(nodesByTypeId_[id], node.get())) {
      throw std::logic_error("two model types have the id " + std::to_string(id));
    }
  }
}

}  // namespace zavudu
