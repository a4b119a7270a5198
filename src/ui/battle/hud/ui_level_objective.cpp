/*
 * Fills the card that introduces a level: its title, what to shoot, the wanted boss and a row of
 * dots for progress through the chapter or contract. All the work happens once, in OnInit, which
 * first puts the card in its common state and then lets one of FillTest, FillCampaign or
 * FillContract adjust it to the level's type. The order matters, because the fillers override what
 * the common part has set. Parts that are absent from a layout are skipped, so differing layouts
 * can share this controller.
 */
#include "ui/battle/hud/ui_level_objective.h"

#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/text/format.h"
#include "gameplay/contracts/contract_data.h"
#include "gameplay/contracts/contract_levels_provider.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "model/levels/level_args.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/contract_tables.h"
#include "tables/settings/tuning_tables.h"
#include "ui/battle/hud/live_avatars_manager.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

// Unlike a plain SetActive call, this accepts an empty reference, so callers need not know which
// objects a layout has.
void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

/// The special notice is switched with the object that holds it.
void ShowSpecial(const Ref<engine::Text>& label, bool shown) {
  // The parent is what gets switched, so anything else placed under it appears and vanishes with
  // the label. A label without a parent is left as it is.
  engine::SceneObject* holder = label ? label->Object().Parent() : nullptr;
  if (holder) holder->SetActive(shown);
}

}  // namespace

void UILevelObjectivesLevelItemHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("active", active);
  fields.Add("marker", marker);
}

void UILevelObjectiveHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("elementId", elementId);
  fields.Add("wantedImage", wantedImage);
  fields.Add("wantedHolder", wantedHolder);
  fields.Add("objectivesHolder", objectivesHolder);
  fields.Add("wantedTitle", wantedTitle);
  fields.Add("title", title);
  fields.Add("levelName", levelName);
  fields.Add("shootBossesLabel", shootBossesLabel);
  fields.Add("shootBanditsLabel", shootBanditsLabel);
  fields.Add("specialLabel", specialLabel);
  fields.Add("testDescription", testDescription);
  fields.Add("separator", separator);
  fields.Add("rarity", rarity);
  fields.Add("rarityFrame", rarityFrame);
  fields.Add("levels", levels);
}

UILevelObjectiveController::UILevelObjectiveController(UILevelObjectiveHierarchy& view,
                                                       std::string elementId)
    : UIElementControllerOf(view, std::move(elementId)) {}

UILevelObjectiveController::~UILevelObjectiveController() = default;

void UILevelObjectiveController::OnInit() {
  levelsProvider_ = TryGetSharedObject<LevelsProvider>();
  mobsManager_ = TryGetSharedObject<MobsManager>();
  liveAvatars_ = GetSharedObject<LiveAvatarsManager>();
  SetTexts();
  // Runs before the wanted parts are switched below, since its result decides whether they show.
  const bool hasBoss = SetBoss();
  // Without a provider the level is a default LevelArgs, and the title is left as the layout has
  // it.
  const LevelArgs level = levelsProvider_ ? levelsProvider_->GetActualLevel() : LevelArgs{};
  UILevelObjectiveHierarchy& view = *hierarchy_;
  // These three lines set the state that FillContract reverses for a contract's last level, so
  // they have to stay ahead of the switch.
  SetShown(view.objectivesHolder, true);
  ShowSpecial(view.specialLabel, false);
  if (view.separator) view.separator->SetEnabled(true);
  SetShown(view.wantedHolder, hasBoss);
  if (view.shootBossesLabel) view.shootBossesLabel->Object().SetActive(hasBoss);
  if (levelsProvider_) SetText(view.title, levelsProvider_->GetTitle(level));
  switch (level.type) {
    case GameStateEnum::Test:
    case GameStateEnum::CityBuilder: FillTest(level); break;
    case GameStateEnum::Campaign: FillCampaign(level); break;
    case GameStateEnum::Contract: FillContract(level); break;
    default: break;
  }
  // Comes after the switch because the fillers write this text; a release build hides the label
  // whatever they put in it.
  if (CompileConstants::RELEASE && view.testDescription)
    view.testDescription->Object().SetActive(false);
}

void UILevelObjectiveController::SetTexts() {
  UILevelObjectiveHierarchy& view = *hierarchy_;
  SetText(view.shootBossesLabel, UiText("UI_LevelObjective_ShootWanted"));
  SetText(view.shootBanditsLabel, UiText("UI_LevelObjective_ShootAllBandits"));
  SetText(view.specialLabel, UiText("UI_ContractObjectives_SpecialLevel"));
  SetText(view.wantedTitle, UiText("UI_Wanted"));
}

bool UILevelObjectiveController::SetBoss() {
  if (!mobsManager_) return false;
  const MobController* boss = nullptr;
  for (const auto& mob : mobsManager_->EnemyMobs()) {
    // The first unique mob in the list wins; further ones are not shown on the card.
    if (mob && mob->Entry && MobsUtils::IsUniqueMob(*mob->Entry)) {
      boss = mob.get();
      break;
    }
  }
  if (!boss) return false;
  const auto content = context->FindContent();
  const auto shared = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  // The portrait is optional. With rendering off or no image in the layout the method still
  // returns true, and the wanted holder and the label for bosses are shown without it.
  if (shared && shared->RenderBossAvatar && hierarchy_->wantedImage)
    liveAvatars_->SetAvatarToImage(*hierarchy_->wantedImage,
                                   AvatarArgs{.mobId = boss->Entry->Id, .seed = boss->Hash()});
  return true;
}

void UILevelObjectiveController::SetTestDescription(const LevelArgs& level) {
  // Without a scene row the label keeps its earlier text.
  if (level.sceneEntry)
    SetText(hierarchy_->testDescription,
            Format("{0} {1}", level.sceneEntry->Id, level.sceneEntry->TechDescription));
}

void UILevelObjectiveController::FillTest(const LevelArgs& level) {
  // levelIndex counts from 0, so the first stage reads "Test Stage 1".
  SetText(hierarchy_->levelName, Format("Test Stage {0}", level.levelIndex + 1));
  SetTestDescription(level);
  // A test level belongs to no sequence, so the whole row of dots is hidden.
  for (const auto& dot : hierarchy_->levels)
    if (dot) dot->SetActive(false);
}

void UILevelObjectiveController::FillCampaign(const LevelArgs& level) {
  if (level.chapterLevel) SetText(hierarchy_->levelName, level.chapterLevel->Title());
  SetTestDescription(level);
  const RowRef<ChaptersEntry> chapter =
      level.chapterLevel ? level.chapterLevel->Chapter.Entry() : nullptr;
  // Without a chapter the count is 0, and SetLevels then hides all the dots.
  const int32_t max = chapter ? chapter->Levels.Count() : 0;
  SetLevels(level.levelIndex, max);
}

void UILevelObjectiveController::FillContract(const LevelArgs& level) {
  UILevelObjectiveHierarchy& view = *hierarchy_;
  // A contract's last level shows the special notice in place of the objectives and the separator.
  if (level.isLastLevel()) {
    ShowSpecial(view.specialLabel, true);
    if (view.separator) view.separator->SetEnabled(false);
    SetShown(view.objectivesHolder, false);
  }
  // Clears the text that the layout comes with, as contract levels are given no name here.
  SetText(view.levelName, "");
  SetTestDescription(level);
  const auto contracts = TryGetSharedObject<ContractLevelsProvider>();
  // The conditional yields a temporary optional, and binding it to a const reference keeps it
  // alive to the end of the function. The contract pointer set below points into it, so it must
  // not outlive this scope.
  const auto& cached = contracts ? contracts->Contracts() : std::nullopt;
  const ContractData* contract = nullptr;
  if (cached) {
    const auto found = cached->find(level.contractIndex);
    if (found != cached->end()) contract = &found->second;
  }
  SetLevels(level.levelIndex, contract ? contract->LevelsCount() : 0);
  // The type stored with the contract is preferred; the one carried by the level stands in when
  // the provider or the contract is not found.
  const RowRef<ContractTypesEntry> type = contract ? contract->contractType : level.contractType;
  const RowRef<RarityEntry> rarity = type ? type->Rarity.Entry() : nullptr;
  const std::optional<engine::Color> color =
      rarity ? ColorUtils::ContentColor(rarity->Color, "Rarity colour") : std::nullopt;
  // A missing type, a missing rarity or a colour that cannot be read all end here, leaving the
  // layout's own colours.
  if (!color) return;
  if (view.rarity) view.rarity->SetColor(*color);
  if (view.rarityFrame) view.rarityFrame->SetColor(*color);
}

// Here complete is the index of the current level, which equals the number of levels before it.
// With complete 2 and max 5, dots 0 to 4 are shown, 0 to 2 are lit, and 0 and 1 carry the marker
// of a finished level; dots from 5 on are hidden. Levels beyond the number of dots in the layout
// get none.
void UILevelObjectiveController::SetLevels(int32_t complete, int32_t max) {
  const auto& dots = hierarchy_->levels;
  for (int32_t i = 0; i < std::ssize(dots); ++i) {
    if (!dots[i]) continue;
    dots[i]->SetActive(i < max);
    // Hidden dots are left alone from here on, so their lit state and marker may be stale.
    if (i >= max) continue;
    if (dots[i]->active) dots[i]->active->SetEnabled(i <= complete);
    SetShown(dots[i]->marker, i < complete);
  }
}

}  // namespace zavudu
