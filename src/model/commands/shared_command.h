#pragma once

#include <string_view>
#include <vector>

#include "core/errors/exception_args.h"
#include "core/time/time_manager.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {

struct ModelChange;

enum class CommandStatus {
  /// Waiting behind another command, or running.
  Pending,
  Accepted,
  /// `Validate` said no. It is announced all the same, so handlers must look.
  Refused,
  /// The controller threw. What it wrote stays; nothing is announced.
  Failed
};

/// Base of the plain records that ask for a change of the player's state:
///
///   struct RenameCommand : SharedCommand {
///     using Controller = class RenameCommandController;
///     std::string name;
///   };
///   commands->Add(RenameCommand{.name = "Ada"});
struct SharedCommand {
  bool Accepted() const { return Status == CommandStatus::Accepted; }

  /// The command as a `T`; null when it is another.
  template <class T>
  const T* As() const {
    return Name == TypeName<T>() ? static_cast<const T*>(this) : nullptr;
  }

  /// Keeps the command and its writes out of the log.
  bool Silent = false;
  // The runner fills in the rest.
  /// The command's class name.
  std::string_view Name;
  CommandStatus Status = CommandStatus::Pending;
  /// The change record; only there while the command is being announced.
  const std::vector<ModelChange>* Changes = nullptr;
};

/// What a controller works with.
struct SharedHolder {
  Ref<ITimeManager> timeManager;
  Ref<ISharedModelManager> modelManager;
  Ref<Context> context;
};

/// The rules of one command. Both steps run with the model open; change events fire afterwards, and
/// commands submitted meanwhile wait their turn.
class ISharedCommandController {
 public:
  virtual ~ISharedCommandController() = default;

  void Init(const SharedHolder& holder) { holder_ = holder; }
  virtual SharedCommand& Command() = 0;

  /// To refuse, `return Refuse(...)`. It may keep what it looked up for `Execute`.
  virtual bool Validate(ExceptionArgs&) { return true; }
  virtual void Execute() = 0;

  ISharedModelManager& Manager() const { return *holder_.modelManager; }
  ITimeManager& TimeManager() const { return *holder_.timeManager; }
  Context& GetContext() const { return *holder_.context; }
  const Content& GetContent() const { return *holder_.context->content; }

 protected:
  /// Fills the report of a refusal and answers false.
  bool Refuse(ExceptionArgs& exception, std::string title,
              std::string key = "RUNTIME_ERROR") const {
    exception = {.key = std::move(key), .title = std::move(title), .context = ToText(*this)};
    return false;
  }

 private:
  SharedHolder holder_;
};

template <class T>
class SharedCommandController : public ISharedCommandController {
 public:
  SharedCommand& Command() final { return command; }

  /// The controller may write results into it, for the submitter and the handlers to read.
  T command;
};

}  // namespace zavudu
