#include "meta/energy/player_energy_controller.h"

#include "content/store/content.h"
#include "core/time/time_manager.h"
#include "meta/energy/energy_commands.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_shared_helper.h"
#include "model/schema/money_models.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

void PlayerEnergyController::Initialize() {
  const std::shared_ptr<Content> content = context->FindContent();
  settingsEntry_ = content ? content->GetSettings<PlayerEnergySettingsEntry>() : nullptr;
  manager_ = GetSharedObject<ISharedModelManager>();
  sharedCommandsManager_ = GetSharedObject<ISharedCommandsManager>();
  if (!settingsEntry_) return;
  moneyNode_ = manager_->GetNode<MoneySharedModel>(settingsEntry_->Money.Id());
  model_ = manager_->GetNode<PlayerEnergySharedModel>();
  timeManager_ = GetSharedObject<ITimeManager>();
  AddDisposable(timeManager_->EachSecondTick.Subscribe(this, &PlayerEnergyController::Tick));
  interval_ = EnergyInterval(settingsEntry_->EnergyRestoreSpeed);
  Tick();
}

int32_t PlayerEnergyController::TimeLeftNext() const {
  return interval_ + model_->InteractMoment() - timeManager_->CurrentTimestamp();
}

void PlayerEnergyController::Tick() {
  if (GetEnergyAmount() >= settingsEntry_->EnergyMax || TimeLeftNext() > 0) return;
  UpdateEnergyCommand command;
  command.gain = true;
  sharedCommandsManager_->Add(std::move(command));
}

bool PlayerEnergyController::TryPlay() {
  if (GetEnergyAmount() <= 0) {
    Log::Info("#out of energy!");
    return false;
  }
  sharedCommandsManager_->Add(UpdateEnergyCommand());
  return true;
}

bool PlayerEnergyController::CanPlay() const { return !moneyNode_ || moneyNode_->Value() > 0; }

int32_t PlayerEnergyController::GetEnergyAmount() const {
  return moneyNode_ ? moneyNode_->Value() : 0;
}

int32_t PlayerEnergyController::GetEnergyMax() const {
  return settingsEntry_ ? settingsEntry_->EnergyMax : 0;
}

}  // namespace zavudu
