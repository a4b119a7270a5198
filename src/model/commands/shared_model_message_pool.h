#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "model/store/update_message_recorder.h"

namespace zavudu {

struct SharedCommand;

/// Keeps the change record of each command object that the runner has closed. Messages are plain
/// values here, so there is no store of free ones to hand out again. Main thread only.
class SharedModelMessagePool : public Tracked {
 public:
  /// The record kept for `command`, or null.
  const std::vector<ModelChange>* TryGetMessage(const SharedCommand& command) const;
  /// Keeps `diff` as the record of `command`. Throws `std::logic_error` when it already has one:
  /// the caller drops an earlier run's record first.
  void SaveProcessedMessage(std::vector<ModelChange> diff, const SharedCommand& command);
  /// Forgets the record of `command`, if any.
  void RemoveProcessedMessage(const SharedCommand& command) { messages_.erase(&command); }

 private:
  std::map<const SharedCommand*, std::vector<ModelChange>> messages_;
};

/// Creates the model's one message pool when it is initialised and hands it out; the command runner
/// takes it from here. Lives as long as its context.
class SharedModelMessagePoolHolder final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Throws `std::logic_error` before `Initialize`.
  SharedModelMessagePool& Get() const;

 protected:
  void Initialize() override { pool_ = std::make_unique<SharedModelMessagePool>(); }

 private:
  std::unique_ptr<SharedModelMessagePool> pool_;
};

}  // namespace zavudu
