/*
 * Links the behaviour trees to the city's level services. Each game state looks its service up in
 * the context when it starts and tolerates its absence; the waiting ones hold their status at
 * Running until a callback or the clock ends them.
 */
#include "meta/city/city_game_states.h"

#include "core/context/context.h"
#include "core/time/engine_events.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_builder_ui_controller.h"
#include "meta/city/city_camera_controller.h"
#include "meta/city/city_events.h"
#include "meta/city/city_income_view_controller.h"

namespace zavudu {

void BuildGameState::Start() {
  const Ref<CityCameraController> camera = context_->TryGetSharedObject<CityCameraController>();
  const Ref<CityBuilderUiController> ui = context_->TryGetSharedObject<CityBuilderUiController>();
  switch (phase_.Value()) {
    case 1:
      if (camera) camera->StartFx();
      if (ui) ui->PlayBuildStartHandler();
      break;
    case 2:
      if (camera) camera->ApplyLevel();
      break;
    case 3:
      if (camera) camera->EndFx();
      break;
    case 4:
      if (camera) camera->ClearFx();
      if (ui) ui->PlayBuildEndHandler();
      break;
    default: break;
  }
}

void OpenAlbumGameState::Start() {
  const Ref<CityBuilderUiController> ui = context_->TryGetSharedObject<CityBuilderUiController>();
  if (!ui) return;
  // Set before the album opens, so that a callback arriving during the call is not overwritten and
  // its Success stands.
  status_ = engine::TaskStatus::Running;
  ui->OpenAlbumAfterComplete({this, &OpenAlbumGameState::AlbumClosedHandler});
}

void TryCollectIncomeGameState::Start() {
  const Ref<CityIncomeViewController> bag =
      context_->TryGetSharedObject<CityIncomeViewController>();
  // Without a payout the status is left alone and no wait begins.
  if (!bag || !bag->TryCollect()) return;
  start_ = EngineEventInfo::time;
  status_ = engine::TaskStatus::Running;
}

engine::TaskStatus TryCollectIncomeGameState::OnUpdate() {
  // With a start at 12 and a wait of 1.5, the first update past 13.5 succeeds.
  if (status_ == engine::TaskStatus::Running && EngineEventInfo::time > start_ + waitTime_.Value())
    status_ = engine::TaskStatus::Success;
  return status_;
}

void TryCollectIncomeGameState::OnEnd() {
  // Does not look at the status, so the city moves on to Leaving even when nothing was collected.
  if (!context_) return;
  if (const Ref<CityBuilderModel> model = context_->TryGetSharedObject<CityBuilderModel>())
    model->state.Set(CityState::Leaving);
}

void InvokeTrainArrivedEvent::OnStart() {
  if (Context::root) Context::root->InvokeEventInChildren<TrainArrivedGlobalEvent>();
}

}  // namespace zavudu
