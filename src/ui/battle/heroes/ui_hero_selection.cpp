/*
 * Shows the chapter's first hero with his level, stats and price, and lets the player unlock or
 * upgrade him and start playing. SelectedHero is the shared state: UpdateHeroes reloads it and
 * UpdateInfo redraws from it, so a change to the hero needs both calls in that order.
 * GetButtonState decides what can be bought and how, and both the look of the buttons and
 * HandleUpgrade go by its answer. Opening the screen draws the stats without animation; a money
 * change or an upgrade draws them with it.
 */
#include "ui/battle/heroes/ui_hero_selection.h"

#include "assets/audio/audio_manager.h"
#include "assets/scale_tables/scale_table_model.h"
#include "assets/scale_tables/scale_tables_manager.h"
#include "assets/sprites/icons_sprite_manager.h"
#include "assets/tables/audio_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "core/events/safe_invoke.h"
#include "engine/ui/input/hit_test.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"
#include "gameplay/levels/levels_provider.h"
#include "meta/menu/main_ui_model.h"
#include "model/money/money_shared_helper.h"
#include "model/money/money_utils.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "shop/ads/tickets_rewarded_button.h"
#include "tables/battle/mob_tables.h"
#include "tables/battle/stat_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/battle/heroes/carried_health.h"
#include "ui/battle/heroes/ui_hero_panel.h"
#include "ui/battle/heroes/ui_hero_selection_animator.h"
#include "ui/battle/heroes/ui_hero_selection_stat.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {
namespace {

using State = UIHeroSelectionController::HeroButtonState;

void SetLabel(const UILabeledButton* button, const std::string& text) {
  if (button && button->Label) button->Label->SetText(text);
}

}  // namespace

void UIHeroSelectionHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("stageTitle", stageTitle);
  fields.Add("mainHero", mainHero);
  fields.Add("stats", stats);
  fields.Add("upgradeButton", upgradeButton);
  fields.Add("adsButton", adsButton);
  fields.Add("playButton", playButton);
  fields.Add("heroLevel", heroLevel);
  fields.Add("levelChangeFx", levelChangeFx);
  fields.Add("rankChangeFx", rankChangeFx);
}

UIHeroSelectionController::UIHeroSelectionController() = default;
UIHeroSelectionController::~UIHeroSelectionController() = default;

std::string UIHeroSelectionController::ElementId() const {
  return MarloZavuduUiUiElement::HeroSelection;
}

void UIHeroSelectionController::OnInit() {
  heroesProvider_ = GetSharedObject<HeroesDataProvider>();
  // These two managers are optional: UpdateStats returns early without the scale tables, and
  // PlaySound stays silent without the audio manager. The heroes provider is used with no such
  // test.
  scaleTablesManager_ = TryGetSharedObject<ScaleTablesManager>();
  audioManager_ = TryGetSharedObject<AudioManager>();
  const UIHeroSelectionHierarchy& view = *hierarchy_;
  if (view.playButton && view.playButton->Button)
    AddButton(view.playButton->Button, {this, &UIHeroSelectionController::HandlePlay});
  if (view.upgradeButton && view.upgradeButton->Button)
    AddButton(view.upgradeButton->Button, {this, &UIHeroSelectionController::HandleUpgrade},
              MarloZavuduUiUiElement::CommonButtonSilent);
  // Empty slots are skipped, so stats_ can be shorter than the view's list; UpdateStats counts by
  // stats_ for that reason.
  for (const Ref<UIHeroSelectionStatHierarchy>& stat : view.stats) {
    if (stat)
      stats_.push_back(
          AddDisposable(std::make_unique<UIHeroSelectionStatController>(*context, *stat)));
  }
  if (view.mainHero)
    heroPanelController_ =
        AddDisposable(std::make_unique<UIHeroPanelController>(*context, *view.mainHero));
  AddDisposable(context->events.Subscribe<MoneyChangedGlobalEvent>(
      this, &UIHeroSelectionController::HandleMoneyChanged));
  // The ad button runs the same HandleUpgrade as the paid one, which tells the two apart by the
  // hero's button state and not by which button was pressed.
  if (view.adsButton)
    adsButton_ = AddDisposable(std::make_unique<TicketsRewardedButton>(
        *view.adsButton, *context, Action(this, &UIHeroSelectionController::HandleUpgrade),
        "hero_upgrade", MarloZavuduUiUiElement::CommonButtonSilent));
  animator_ = AddDisposable(std::make_unique<UIHeroSelectionAnimator>(*hierarchy_));
}

void UIHeroSelectionController::OnEnable() {
  // The hero is loaded first because ShowHeader reads his health and UpdateInfo his level and
  // price.
  UpdateHeroes();
  ShowHeader();
  UpdateInfo(false);
  SetLabel(hierarchy_->playButton.Get(), UiText("UI_HeroSelect_PlayButton"));
  animator_->Reset();
}

void UIHeroSelectionController::OnUpdate() {
  const auto menu = TryGetSharedObject<MainUiModel>();
  // While the menu has a tab open the back key is left alone. Without a menu model this test does
  // not hold the key back.
  if (menu && menu->currentTab.Value() != MainUiModel::Tab::Nothing) return;
  // The order matters: the key is asked for only when there is an action to run and the screen is
  // on top, so otherwise the press is not taken here.
  if (!backAction || !OnTop() || !BackKey::Take()) return;
  SafeInvoke(backAction);
}

// Uses the play button as a probe: if a touch can reach it, nothing covers the screen. A view
// without a usable play button does not count as on top, so the back key does nothing there.
bool UIHeroSelectionController::OnTop() const {
  const UILabeledButton* play = hierarchy_->playButton.Get();
  return play && play->Button && play->Button->IsUsable() && engine::TouchPointOf(*play->Button);
}

void UIHeroSelectionController::ShowHeader() {
  if (!hierarchy_->stageTitle) return;
  const LevelArgs level = GetSharedObject<LevelsProvider>()->GetActualLevel();
  const std::string title = level.chapterLevel ? level.chapterLevel->Title() : "";
  // A wounded hero brings what is left of his health into the stage: the line under the title
  // says so before he fights.
  const std::optional<int> health = SelectedHero && SelectedHero->model
                                        ? CarriedHealthPercent(SelectedHero->model->Hp())
                                        : std::nullopt;
  // The inner Format puts the percent into the translated sentence and the outer one adds size and
  // colour. Stored health of 0.5 gives 50 there; a hero at full health, fallen or without a model
  // gives an empty note.
  const std::string note = health
                               ? Format("<size=48><color=#FFCC00>{0}</color></size>",
                                        Format(UiText("UI_HeroSelection_HealthCarried"), *health))
                               : "";
  // The line break before the note is written even when the note is empty, so the text has the
  // same number of breaks for a wounded and an unhurt hero.
  hierarchy_->stageTitle->SetText(
      Format("<size=48>{0} {1}</size>\n", UiText("UI_LevelStage"), level.chapterNumber) + title +
      "\n" + note);
}

void UIHeroSelectionController::UpdateHeroes() {
  const std::vector<HeroData> heroes = heroesProvider_->GetCurrentChapterHeroes();
  // An empty list clears the hero instead of keeping the last one, so the methods that read
  // SelectedHero test it first.
  SelectedHero = heroes.empty() ? std::nullopt : std::optional(heroes.front());
}

void UIHeroSelectionController::HandleMoneyChanged() {
  // Nothing is lost by skipping the event while the screen is inactive, as OnEnable reloads the
  // hero and redraws everything.
  if (!IsActive()) return;
  UpdateHeroes();
  UpdateInfo(true);
}

void UIHeroSelectionController::UpdateInfo(bool animated) {
  if (heroPanelController_) {
    heroPanelController_->SetData(SelectedHero);
    // The one hero shown is the selected one; his lock and death marks follow him.
    heroPanelController_->UpdateView(true);
  }
  UpdateLevelLabel();
  UpdateStats(animated);
  UpdateBuyButton();
}

void UIHeroSelectionController::UpdateLevelLabel() {
  if (!hierarchy_->heroLevel || !SelectedHero) return;
  hierarchy_->heroLevel->SetText(
      ReplaceAll(UiText("UI_HeroPanel_LVL"), "%status%",
                 Format("<size=42><color=#FFCC00>{0}</color></size>", SelectedHero->Level())));
}

// Fills the stat slots from the hero's scale table, each with the value at his level and the one
// after an upgrade. If the hero, the table or its stats are missing, it returns before touching
// the slots, which keep what they showed.
void UIHeroSelectionController::UpdateStats(bool animated) {
  if (!SelectedHero || !SelectedHero->entry || !scaleTablesManager_) return;
  const auto table = scaleTablesManager_->TryGetModel(SelectedHero->entry->ScaleTable);
  if (!table) return;
  const auto& entries = table->GetMap<GameStatsEntry>();
  if (entries.empty()) return;
  const bool owned = SelectedHero->Bought();
  // An unowned hero is shown at level 1 with both values equal, so no gain appears. An owned hero
  // at level 3 compares levels 3 and 4.
  const int32_t level = owned ? SelectedHero->Level() : 1;
  size_t filled = 0;
  for (const auto& [id, entry] : entries) {
    // Stats beyond the number of slots in the view are left out.
    if (filled == stats_.size()) break;
    const RowRef<GameStatsEntry> stat = context->content->Get<GameStatsEntry>(id);
    // An unknown or hidden stat uses up no slot, since `filled` grows only after a slot is
    // written; the shown stats therefore stay next to each other.
    if (!stat || !stat->Visible) continue;
    const auto current = static_cast<int32_t>(entry->GetClamped(level));
    const auto upgraded = owned ? static_cast<int32_t>(entry->GetClamped(level + 1)) : current;
    stats_[filled]->UpdateEntry(*stat);
    stats_[filled]->SetValue(current, upgraded, animated);
    ++filled;
  }
  // Also switches slots back on that a hero with fewer stats had turned off. With 3 filled out of
  // 5, slots 0 to 2 are shown and 3 and 4 hidden.
  for (size_t i = 0; i < stats_.size(); ++i) stats_[i]->SetActive(i < filled);
}

// The maximum level is tested first, so nothing is offered there whatever the player's money. Too
// little money leads to an ad for a hero already owned, but only to a disabled button for one
// still to be unlocked: ads pay for upgrades, not for the first purchase.
UIHeroSelectionController::HeroButtonState UIHeroSelectionController::GetButtonState(
    const HeroData& hero) const {
  if (hero.IsMaxLevel()) return State::None;
  const bool enough =
      MoneyUtils::IsEnoughMoney(*GetSharedObject<ISharedModelManager>(), hero.upgradePrice);
  if (hero.Bought()) return enough ? State::Upgrade : State::UpgradeForAds;
  return enough ? State::Unlock : State::NotEnoughMoney;
}

std::string UIHeroSelectionController::PriceText(const HeroData& hero, const std::string& key) {
  const MoneyValue& price = hero.upgradePrice.LastValue;
  // At the size of every other text's: the first text to show an icon sets its size in all.
  const std::string icon =
      price.Entry() ? GetSharedObject<IconsSpriteManager>()->GetIconSprite(price.Entry()->Icon)
                    : "";
  // A price without a money row gets an empty icon, and the amount still follows the text.
  return Format("{0} {1} {2}", UiText(key), icon, price.Value);
}

void UIHeroSelectionController::UpdateBuyButton() {
  UILabeledButton* upgrade = hierarchy_->upgradeButton.Get();
  TicketsRewardedButtonHierarchy* ads = hierarchy_->adsButton.Get();
  const State state = SelectedHero ? GetButtonState(*SelectedHero) : State::None;
  // NotEnoughMoney keeps the button visible, so the player sees the price he cannot pay yet.
  if (upgrade)
    upgrade->SetActive(state == State::Unlock || state == State::Upgrade ||
                       state == State::NotEnoughMoney);
  if (ads) ads->SetActive(state == State::UpgradeForAds);
  // A missing hero has the state None, so past this return SelectedHero holds a value and
  // PriceText can take it without a test.
  if (state == State::None) return;
  if (state == State::UpgradeForAds) return SetLabel(ads, UiText("UI_HeroSelection_UpgradeButton"));
  const bool affordable = state != State::NotEnoughMoney;
  SetLabel(upgrade,
           PriceText(*SelectedHero, state == State::Upgrade ? "UI_HeroSelection_UpgradeButton"
                                                            : "UI_HeroSelection_UnlockButton"));
  if (!upgrade) return;
  if (upgrade->Button) {
    // Interactability, material and label alpha are set for both outcomes, so a button greyed for
    // lack of money recovers on the next redraw once the price can be paid.
    upgrade->Button->SetInteractable(affordable);
    if (engine::Graphic* graphic = upgrade->Button->TargetGraphic())
      graphic->SetMaterial(affordable ? nullptr : GrayscaleMaterial());
  }
  if (upgrade->Label) upgrade->Label->SetAlpha(affordable ? 1.0f : 0.5f);
}

void UIHeroSelectionController::HandleUpgrade() {
  if (!heroPanelController_ || !heroPanelController_->Data) return;
  // The hero and his rank are copied because UpdateInfo below replaces the panel's Data, and the
  // old rank is still needed for the comparison at the end.
  const HeroData hero = *heroPanelController_->Data;
  const RowRef<ZavuduMobRanksEntry> rank = hero.levelData.rank;
  // The state is worked out again at the tap instead of relying on what the buttons last showed; a
  // state that allows no purchase ends here.
  const State state = GetButtonState(hero);
  if (state != State::Unlock && state != State::Upgrade && state != State::UpgradeForAds) return;
  heroesProvider_->UpgraidHero(hero, state == State::UpgradeForAds);
  UpdateHeroes();
  UpdateInfo(true);
  // The level is read after the reload: level 1 means that the hero was just unlocked and gets the
  // BuyHero sound, while a step from 1 to 2 gets UpgradeHero.
  PlaySound(SelectedHero && SelectedHero->Level() <= 1);
  // Has to follow UpdateInfo, whose UpdateBuyButton sets the upgrade button's interactability and
  // would undo the lock. Both buttons then refuse taps until the animator runs the callback below.
  SetBuyButtonsInteractable(false);
  const bool rankChanged = SelectedHero && SelectedHero->levelData.rank != rank;
  animator_->PlayUpgrade(rankChanged, {this, [this] { SetBuyButtonsInteractable(true); }});
}

void UIHeroSelectionController::SetBuyButtonsInteractable(bool interactable) {
  const UIHeroSelectionHierarchy& view = *hierarchy_;
  if (view.upgradeButton && view.upgradeButton->Button)
    view.upgradeButton->Button->SetInteractable(interactable);
  if (view.adsButton && view.adsButton->Button)
    view.adsButton->Button->SetInteractable(interactable);
}

void UIHeroSelectionController::PlaySound(bool bought) {
  const std::shared_ptr<Content> content = context->FindContent();
  const auto settings = content ? content->GetSettings<ZavuduAudioSettingsEntry>() : nullptr;
  if (!audioManager_ || !settings) return;
  audioManager_->PlaySound(SoundArgs((bought ? settings->BuyHero : settings->UpgradeHero).Id()));
}

void UIHeroSelectionController::HandlePlay() {
  // The choice is made before SaveActiveHeroes, so that the save comes after it. Without a hero
  // the active heroes are still saved and the windows closed.
  if (SelectedHero && SelectedHero->entry)
    heroesProvider_->SelectHero(SelectedHero->entry.Id(), false);
  heroesProvider_->SaveActiveHeroes();
  GetSharedObject<WindowsManager>()->CloseAll();
}

}  // namespace zavudu
