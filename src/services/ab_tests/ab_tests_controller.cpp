/*
 * Draws the player's A/B test and stores the result through a command. `Init` draws only while the
 * model is not initialized, and the command's controller sets that flag, which ends the drawing
 * for this save.
 */
#include "services/ab_tests/ab_tests_controller.h"

#include "content/store/content.h"
#include "core/errors/log_reporter_model.h"
#include "engine/loop/random.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"
#include "services/statistics/hub/statistics_commands.h"

namespace zavudu {

void AbTestsController::Init(Context& context) {
  const auto model = context.GetSharedObject<ISharedModelManager>()->GetNode<AbTestSharedModel>();
  if (!model->Initialized()) {
    context.GetSharedObject<ISharedCommandsManager>()->Add(
        InitAbTestCommand{.abTestId = TryGetActiveAbTest(*context.content).Id()});
  }
  if (model->AbTestId() != 0) LogReporterModel::Set("abtest", std::to_string(model->AbTestId()));
}

RowRef<AbTestEntry> AbTestsController::TryGetActiveAbTest(const Content& content) {
  for (const RowRef<AbTestEntry>& test : content.GetSorted<AbTestEntry>()) {
    // Time is checked first, so only live tests draw. A lost draw moves on to the next row: with
    // two live tests of chance 50, the second gets about a quarter of the players.
    if (IsActiveByTime(*test) && DropByChance(*test)) return test;
  }
  return nullptr;
}

bool AbTestsController::IsActiveByTime(const AbTestEntry& test) {
  const int32_t now = DeviceTimestamp();
  // Both ends count as live.
  return test.StartTime <= now && now <= test.EndTime;
}

bool AbTestsController::DropByChance(const AbTestEntry& test) {
  if (AbTestsDeveloperSettings::forceAbTest) return *AbTestsDeveloperSettings::forceAbTest;
  // `Chance` is a percentage: 30 gives 0.3. The cast prevents an integer division, which would
  // give 0.
  return engine::Random().Value() <= static_cast<float>(test.Chance) / 100;
}

void InitAbTestCommandController::Execute() {
  const auto model = Manager().GetNode<AbTestSharedModel>();
  model->SetAbTestId(command.abTestId);
  // Tells "decided, no test" from "not decided yet", since the id is 0 in both.
  model->SetInitialized(true);
}

}  // namespace zavudu
