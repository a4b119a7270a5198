#pragma once

#include <deque>

#include "core/events/event.h"
#include "model/commands/shared_command.h"

namespace zavudu {

class SharedLogicCommandsQueue;
class SharedModelMessagePool;

struct SharedLogicDeveloperSettings {
  /// Logs the change record of each command.
  static inline bool logDiffs = false;
};

/// Runs commands one at a time: the controller, its change events, `CommandExecuted`, its handlers,
/// and then whatever was submitted meanwhile.
class ISharedCommandsManager {
 public:
  virtual ~ISharedCommandsManager() = default;

  /// Runs the command now, or after the one in progress. The answer shows how it ended.
  template <std::derived_from<SharedCommand> T>
  std::shared_ptr<const T> Add(T command) {
    const auto controller = std::make_shared<typename T::Controller>();
    controller->command = std::move(command);
    controller->command.Name = TypeName<T>();
    Submit(controller);
    return {controller, &controller->command};
  }

  /// Calls the handler after each command of that class, also a refused one, in the order added.
  /// Dispose the answer to remove it.
  template <class T>
  Subscription AddCommandHandler(Delegate<void(const T&)> handler) {
    return AddHandler(TypeName<T>(), Handler::Unowned([handler](const SharedCommand& command) {
                        handler(static_cast<const T&>(command));
                      }));
  }
  template <class T, class Owner, HandlerCode Code>
  Subscription AddCommandHandler(const Owner& owner, Code code) {
    return AddCommandHandler<T>(Delegate<void(const T&)>(owner, std::move(code)));
  }

  /// After every command that did not throw, before its handlers.
  Event<const SharedCommand&> CommandExecuted;

 protected:
  using Handler = Delegate<void(const SharedCommand&)>;

  virtual void Submit(std::shared_ptr<ISharedCommandController> controller) = 0;
  virtual Subscription AddHandler(std::string_view commandName, Handler handler) = 0;
};

/// While it exists the model is closed to everything but commands.
class SharedCommandsManager final : public SharedObjectWithDisposeFlagCheck,
                                    public ISharedCommandsManager {
 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  void Submit(std::shared_ptr<ISharedCommandController> controller) override;
  Subscription AddHandler(std::string_view commandName, Handler handler) override;

  void Run(ISharedCommandController& controller);
  void ExecuteController(ISharedCommandController& controller);
  void Announce(SharedCommand& command, const std::vector<ModelChange>& changes);

  SharedHolder sharedHolder_;
  Ref<SharedLogicCommandsQueue> queue_;
  /// The change record of each command, from the context's `SharedModelMessagePoolHolder`.
  Ref<SharedModelMessagePool> pool_;
  std::deque<std::shared_ptr<ISharedCommandController>> pendingCommands_;
  /// The keys are type names, which last as long as the process.
  std::unordered_map<std::string_view, Event<const SharedCommand&>> handlers_;
};

}  // namespace zavudu
