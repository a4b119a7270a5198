/*
 * Takes the player from a tab back towards the campaign, through two buttons that differ in the
 * tab they leave showing. Both close the current window first, then set the shared current tab;
 * where a level has to be changed, the campaign is put in the level event's static arguments and
 * the event is raised. The first button clears the tab, while the second can show the left mode's
 * tab and leave that mode's window pending in the player's UI state.
 */
#include "meta/menu/ui_back_buttons.h"

#include "core/context/context.h"
#include "gameplay/levels/free_text.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/states/level_events.h"
#include "meta/menu/game_states_ui_bridge.h"
#include "meta/menu/main_ui_model.h"
#include "meta/menu/player_ui_state.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

namespace {

void AskForCampaign(Context& context) {
  LevelArgs campaign;
  campaign.type = GameStateEnum::Campaign;
  // The arguments travel in a static field rather than in the call, so they must be set before the
  // event is raised.
  SetLevelEvent::levelArgs = campaign;
  context.InvokeEvent<SetLevelEvent>(true, false);
}

}  // namespace

UIBackButtonController::UIBackButtonController(UIBackButtonHierarchy& view, std::string elementId)
    : AbTestedUIElementController(view.Object(), std::move(elementId)), hierarchy_(&view) {
  appearanceTween_ = std::make_unique<PositionTween>(view.Object(), engine::Vec2(-220, 0),
                                                     engine::Vec2(0, 0), 0.2f);
}

void UIBackButtonController::OnInit() {
  AddButton(hierarchy_->button, {this, [this] { OnBackButton(*context); }}, ElementId());
}

void UIBackButtonController::OnBackButton(Context& context) {
  context.GetSharedObject<WindowsManager>()->CloseWindow();
  ReturnToCampaign(context);
}

void UIBackButtonController::ReturnToCampaign(Context& context) {
  context.GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Nothing);
  if (context.GetSharedObject<LevelsProvider>()->LevelType() != GameStateEnum::Campaign) {
    AskForCampaign(context);
  }
}

UIBackButtonAb2Controller::UIBackButtonAb2Controller(UILabeledButton& view, std::string elementId)
    : AbTestedUIElementController(view.Object(), std::move(elementId)), hierarchy_(&view) {}

void UIBackButtonAb2Controller::OnInit() {
  AddButton(hierarchy_->Button, {this, [this] { OnBackButton(*context); }}, ElementId());
  if (hierarchy_->Label) hierarchy_->Label->SetText(FreeText("UI_ContractsBack"));
}

void UIBackButtonAb2Controller::OnBackButton(Context& context) {
  const Ref<WindowsManager> windows = context.GetSharedObject<WindowsManager>();
  windows->CloseWindow();
  // Looked up before the campaign is asked for, because it has to describe the level being left.
  const GameModeModel* mode = context.GetSharedObject<GameStatesUiBridge>()->Current();
  // A kind of level without a mode (the campaign) is not left: asking for the campaign again would
  // end the level in play and count it complete. Its battle comes back as it was left, and so
  // does a window that the tab covered (the chapters map).
  if (!mode) {
    context.GetSharedObject<MainUiModel>()->currentTab.Set(MainUiModel::Tab::Nothing);
    return;
  }
  AskForCampaign(context);
  context.GetSharedObject<MainUiModel>()->currentTab.Set(
      mode->tab.value_or(MainUiModel::Tab::Nothing));
  const Ref<PlayerUiStatePermanentModel> state =
      context.GetSharedObject<PlayerUiStatePermanentModel>();
  // The pending window is written only for a nonzero window id and while the priority is 0; with a
  // priority of 2, say, whatever was pending stays.
  if (mode->windowId != 0 && state->priority == 0) state->pendingWindow = mode->windowId;
}

}  // namespace zavudu
