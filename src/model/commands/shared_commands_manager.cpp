/*
 * Runs commands against the shared model, one controller at a time, and tells listeners what came
 * of each. A submission either starts at once or, while another command is executing, joins a
 * queue that the outer Submit call drains. A run validates and executes the controller, saves the
 * recorded changes in the message pool, fires the change events and then announces the command.
 * Flags shared through the queue object and the recorder mark how far a run has come.
 */
#include "model/commands/shared_commands_manager.h"

#include "core/errors/exc.h"
#include "core/log/log.h"
#include "model/commands/shared_logic_commands_queue.h"
#include "model/commands/shared_model_message_pool.h"
#include "model/store/update_message_recorder.h"

namespace zavudu {
namespace {

/// The line is `message` followed by `detail`, put together only when it is logged.
void LogCommand(const SharedCommand& command, std::string_view message,
                std::string_view detail = {}) {
  constexpr int kSequence = 0;
  if (command.Silent) return;
  Log::Info("{${0}} {%{1}} {2}", command.Name, kSequence, std::string(message) += detail);
}

}  // namespace

void SharedCommandsManager::Initialize() {
  // The flag is static, so it closes every model in the process until disposal sets it back.
  AbstractSharedModel::allWritable = false;
  sharedHolder_ = {GetSharedObject<ITimeManager>(), GetSharedObject<ISharedModelManager>(),
                   context};
  queue_ = GetSharedObject<SharedLogicCommandsQueue>();
  pool_ = GetSharedObject<SharedModelMessagePoolHolder>()->Get();
}

void SharedCommandsManager::DisposeIfInitialized() { AbstractSharedModel::allWritable = true; }

void SharedCommandsManager::Submit(std::shared_ptr<ISharedCommandController> controller) {
  if (queue_->executing) {
    LogCommand(controller->Command(), "Pending timestamp:0)");
    pendingCommands_.push_back(std::move(controller));
    return;
  }
  Run(*controller);
  // The queue reference is tested again before each round, because a handler may have disposed the
  // context during the last run.
  while (queue_ && !pendingCommands_.empty()) {
    controller = std::move(pendingCommands_.front());
    pendingCommands_.pop_front();
    Run(*controller);
  }
}

Subscription SharedCommandsManager::AddHandler(std::string_view commandName, Handler handler) {
  // The wrapper catches what a handler throws and reports it under the command's name, so a
  // failing handler does not keep the later ones from being called.
  return handlers_[commandName].Subscribe(Handler::Unowned([handler](const SharedCommand& command) {
    try {
      handler(command);
    } catch (const std::exception& error) {
      Exc::Report(ExcMap::SAFE_INVOKE_ERROR,
                  "Unable to execute handler " + std::string(command.Name), error);
    }
  }));
}

void SharedCommandsManager::Run(ISharedCommandController& controller) {
  // Held directly: a change handler may dispose the context, whose memory lasts the frame.
  SharedLogicCommandsQueue& queue = *queue_;
  UpdateMessageRecorder& recorder = sharedHolder_.modelManager->GetRecorder();
  SharedCommand& command = controller.Command();
  SharedModelMessagePool& pool = *pool_;

  queue.executing = queue.ExecutionInProgress = recorder.activated = true;
  try {
    ExecuteController(controller);
    // Only this flag drops before the change events. `executing` stays set, so what a change
    // handler submits is queued instead of running inside this command.
    queue.ExecutionInProgress = false;
    pool.RemoveProcessedMessage(command);
    pool.SaveProcessedMessage(recorder.Diff(), command);
    recorder.InvokeReaction(command.Silent);
  } catch (const std::exception& error) {
    // An exception that escapes from the change events lands here too, and then replaces a status
    // of Accepted or Refused.
    command.Status = CommandStatus::Failed;
    Exc::Report(ExcMap::SHARED_OBJECT_ERROR, {}, {}, ExcMap::RUNTIME_ERROR, error);
  }
  recorder.Reset();
  // Cleared before the announcement: a command that a handler submits there runs at once, nested
  // in this one.
  queue.executing = queue.ExecutionInProgress = recorder.activated = false;

  // Any status but Failed means that the record was saved above, so the pointer can be
  // dereferenced.
  if (command.Status != CommandStatus::Failed) Announce(command, *pool.TryGetMessage(command));
  // Each submission is a command object of its own, run once: its record has served once told.
  pool.RemoveProcessedMessage(command);
}

void SharedCommandsManager::ExecuteController(ISharedCommandController& controller) {
  SharedCommand& command = controller.Command();
  // Must come before `Validate`, since the controller's accessors dereference the holder.
  controller.Init(sharedHolder_);
  // A command's text is its class name qualified by its namespace.
  LogCommand(command, "Execute: ", std::string("zavudu::") += command.Name);
  ExceptionArgs refusal;
  if (controller.Validate(refusal)) {
    controller.Execute();
    command.Status = CommandStatus::Accepted;
    return;
  }
  command.Status = CommandStatus::Refused;
  // A controller can answer false without filling in the report, which then still needs a key.
  if (refusal.key.empty()) refusal.key = ExcMap::SHARED_OBJECT_ERROR;
  Exc::Report(refusal);
}

void SharedCommandsManager::Announce(SharedCommand& command,
                                     const std::vector<ModelChange>& changes) {
  if (SharedLogicDeveloperSettings::logDiffs) {
    for (const ModelChange& change : changes) Log::Info("{0}", change.message);
  }
  command.Changes = &changes;
  CommandExecuted.SafeInvoke(command);
  if (const auto found = handlers_.find(command.Name); found != handlers_.end()) {
    found->second.Invoke(command);
  }
  command.Changes = nullptr;
}

}  // namespace zavudu
