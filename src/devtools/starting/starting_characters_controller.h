#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/context/context_instance.h"
#include "core/developer/debug_method.h"
#include "core/events/restart_game_event.h"
#include "core/registry/executor_addon.h"
#include "core/tasks/task_queue.h"
#include "devtools/starting/starting_characters_tasks.h"

namespace zavudu {

/// Stores the player's whole save on the admin service as a starting character, and replaces the
/// save with a stored one and restarts. Not made in retail builds.
class StartingCharactersController final : public SharedObjectWithDisposeFlagCheck {
  using Self = StartingCharactersController;

 public:
  ~StartingCharactersController() override;

  /// The known list; asks for one when there is none.
  const std::optional<std::vector<StartingCharacterData>>& Characters();
  /// Asks for the list; raises `DebugMethodRefreshGlobalEvent` up and down the tree when it comes.
  void GetAllCharacters();
  /// One creation at a time; "Starting character created!" only once the service has stored it.
  void Create(const std::string& title);
  /// Applies the stored state once it has come whole; a failure changes nothing.
  void Load(int32_t id);
  /// Replaces the save, and restarts once it is written.
  void Apply(const StartingCharacterData& data);

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  template <class T, class... Args>
  T& StartTask(std::unique_ptr<T>& slot, Args&&... args);
  void HandleListed();
  void HandleCreated();
  void HandleLoaded();
  void HandleWritten(bool written);

  /// "Create starting character", while a creation runs; it borrows `createCharacterTask_`.
  std::unique_ptr<TaskQueue> createCharacterQueue_;
  std::unique_ptr<CreateStartingCharacterTask> createCharacterTask_;
  std::unique_ptr<LoadStartingCharacterTask> loadCharacterTask_;
  std::unique_ptr<LoadStartingCharactersListTask> listTask_;
  std::string adminUrl_;
  std::optional<std::vector<StartingCharacterData>> characters_;
};

/// Makes the tool at start-up, unless in a retail build.
class StartingCharactersModuleController final : public ExecutorAddon {
 public:
  void Execute(Context& context) override;
};

/// The console's methods of the tool.
namespace StartingCharacters {
void Create(const std::string& title);
void Load(int32_t id);
/// Offers every known state whose id is a 32-bit integer, as "title (id)".
void LoadArgs(DebugMethodArguments& arguments);
}  // namespace StartingCharacters

}  // namespace zavudu
