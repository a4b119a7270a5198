/*
 * Carries out the commands that change the analytics fields of the player's `UserSharedModel`:
 * counters, session times, geo and the overriding device id.
 */
#include "services/statistics/hub/statistics_commands.h"

#include "engine/loop/random.h"
#include "foundation/text/format.h"
#include "foundation/time/time_utils.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/user_models.h"

namespace zavudu {

int32_t DeviceTimestamp() { return TimeUtils::DateTimeToUnixTimestamp(DateTime::UtcNow()); }

void IncrementCommandIndexCommandController::Execute() {
  const auto user = Manager().GetNode<UserSharedModel>();
  // The index goes 0, 2, 3, 4: the first call skips 1.
  user->SetCommandIndex(user->CommandIndex() == 0 ? 2 : user->CommandIndex() + 1);
}

void IncrementAdsIndexCommandController::Execute() {
  const auto user = Manager().GetNode<UserSharedModel>();
  user->SetAdsIndex(user->AdsIndex() + 1);
}

void SetDidCommandController::Execute() {
  // Gives a text such as "42_1700000000"; the seconds make ids from different moments differ.
  Manager().GetNode<UserSharedModel>()->SetOverridenDid(
      Format("{0}_{1}", engine::Random().Range(0, 100), DeviceTimestamp()));
}

void SetGeoCommandController::Execute() {
  Manager().GetNode<UserSharedModel>()->SetGeo(command.Geo);
}

void StartSessionCommandController::Execute() {
  const auto user = Manager().GetNode<UserSharedModel>();
  const int32_t now = DeviceTimestamp();
  // Comes before the session check, so a new player is registered even when that check returns
  // early.
  if (user->RegistrationTimestamp() == 0) user->SetRegistrationTimestamp(now);
  // With an end at 1000, a start at 1300 continues the session and one at 1301 opens a new one. A
  // clock set back gives a negative gap, which continues it too. The 64-bit subtraction can't
  // overflow.
  if (int64_t{now} - user->LastSessionEndTimestamp() <= kSessionTimeout) return;
  user->SetLastSessionStartTimestmp(now);
  user->SetSessionIndex(user->SessionIndex() + 1);
}

void SetSessionTimeCommandController::Execute() {
  const auto user = Manager().GetNode<UserSharedModel>();
  if (command.Start != 0) user->SetLastSessionStartTimestmp(command.Start);
  if (command.Finish != 0) user->SetLastSessionEndTimestamp(command.Finish);
}

void SetDidController::UpdateDid() {
  // Before start-up has made "Permanent" there is no player to update.
  const Ref<Context> permanent =
      Context::root ? Context::root->TryFindContext("Permanent") : nullptr;
  if (permanent) permanent->GetSharedObject<ISharedCommandsManager>()->Add(SetDidCommand{});
}

}  // namespace zavudu
