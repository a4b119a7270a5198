#pragma once

#include <functional>

#include "model/commands/shared_commands_manager.h"
#include "support/rules/tables_test.h"

namespace zavudu::testing {

/// Runs any code as a command, to put the model into the state that a test needs.
struct EditCommand : SharedCommand {
  using Controller = class EditCommandController;
  std::function<void()> edit;
  bool refuse = false;
};

class EditCommandController final : public SharedCommandController<EditCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override {
    return !command.refuse || Refuse(exception, "refused");
  }
  void Execute() override { command.edit(); }
};

/// `TablesTest` with an empty model and its command runner in "Permanent".
class ModelTest : public TablesTest {
 protected:
  ModelTest() { StartModel(); }

  ISharedModelManager& Model() { return *permanent_->GetSharedObject<ISharedModelManager>(); }
  ISharedCommandsManager& Commands() {
    return *permanent_->GetSharedObject<ISharedCommandsManager>();
  }
  void Edit(std::function<void()> edit) { Commands().Add(EditCommand{.edit = std::move(edit)}); }
  /// Runs the new-user hooks; load the content first.
  void CreateUser() { permanent_->GetSharedObject<SharedModelManager>()->CreateUser(); }

  /// Quits and starts again on the same data folder, with no content and an empty model.
  void RestartModel();

 private:
  void StartModel();
};

}  // namespace zavudu::testing
