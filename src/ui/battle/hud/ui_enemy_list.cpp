/*
 * Shows the level's objectives as a row of panels, one for each pair of side and group type.
 * BuildPanels groups the tracker's objectives into panels_, fixes their order in order_ and
 * creates a panel for each through SetUpPanel. It runs whenever the size of the tracker's list
 * differs from totalObjectives_, which OnEnable and OnUpdate both check. After that, UpdateScores
 * recounts finished objectives on the tracker's event, while OnUpdate polls health and the leaving
 * notice each frame. A panel is in one of two modes, a counter or a lone target's health, chosen
 * once when it is set up.
 */
#include "ui/battle/hud/ui_enemy_list.h"

#include <algorithm>
#include <cmath>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "content/store/content_map.h"
#include "core/context/context.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/geometry/color_utils.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/level_objective.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "tables/battle/mob_tables.h"
#include "tables/settings/tuning_tables.h"
#include "ui/battle/hud/boss_leaving_text.h"
#include "ui/battle/hud/live_avatars_manager.h"
#include "ui/framework/ui_names.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

constexpr const char* kPlayerColor = "79FB79";
constexpr const char* kEnemyColor = "FB7979";

/// The free text of that key, when the language file has one.
std::optional<std::string> TryUiText(std::string_view key) {
  const std::string* text = ContentMap::localeMap.Find(LocaleMap::FREE_TEXTS, "", key);
  return text ? std::optional<std::string>(*text) : std::nullopt;
}

void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
  // UpdateLeaving calls this for each panel on each frame, so the object is switched only when its
  // state really changes.
  if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

/// When the view's lone target is a boss that is getting away, alive: the seconds until he sets off
/// for the level's exit, 0 once he has.
std::optional<float> BossSetsOffIn(const UIEnemyListController::ObjectiveView& view) {
  if (!view.boss || view.objectives.size() != 1 || view.Objective().ObjectiveDone()) return {};
  // An objective need not be a mob; for other kinds the cast gives null and there is no departure
  // time.
  const auto* mob = dynamic_cast<const MobController*>(&view.Objective());
  return mob ? WinLoseStatusTracker::SetsOffIn(*mob) : std::nullopt;
}

}  // namespace

void UIEnemyPanelHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("avatar", avatar);
  fields.Add("avatarRaw", avatarRaw);
  fields.Add("counter", counter);
  fields.Add("marker", marker);
  fields.Add("counterContainer", counterContainer);
  fields.Add("slider", slider);
  fields.Add("leaving", leaving);
}

void UIEnemyListHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("template", template_);
  fields.Add("layout", layout);
}

UIEnemyListController::UIEnemyListController() = default;
UIEnemyListController::~UIEnemyListController() = default;

std::string UIEnemyListController::ElementId() const { return ZavuduUiUiElement::EnemyList; }

std::vector<const UIEnemyListController::ObjectiveView*> UIEnemyListController::Views() const {
  std::vector<const ObjectiveView*> views;
  // panels_ is sorted by key, not by screen position, so the walk follows order_. The pointers
  // hold until the next BuildPanels or DestroyPanels.
  for (const Key& key : order_) views.push_back(&panels_.at(key));
  return views;
}

void UIEnemyListController::OnInit() {
  liveAvatarsManager_ = GetSharedObject<LiveAvatarsManager>();
  winLoseStatusTracker_ = GetSharedObject<WinLoseStatusTracker>();
  iconsManager_ = TryGetSharedObject<IconsManager>();
  if (hierarchy_->template_) hierarchy_->template_->SetActive(false);
}

void UIEnemyListController::OnEnable() {
  objectivesUpdated_ = winLoseStatusTracker_->ObjectivesUpdated.Subscribe(
      this, &UIEnemyListController::UpdateScores);
  // Kills while the list was hidden (through the scope, say) reach no handler: count them now.
  if (std::ssize(winLoseStatusTracker_->objectives) != totalObjectives_)
    BuildPanels();
  else
    UpdateScores();
}

// The panels and totalObjectives_ are kept while hidden, so a showing with an unchanged number of
// objectives only recounts.
void UIEnemyListController::OnDisable() { objectivesUpdated_.Dispose(); }

void UIEnemyListController::Dispose() {
  objectivesUpdated_.Dispose();
  DestroyPanels();
  UIElementControllerOf::Dispose();
}

void UIEnemyListController::DestroyPanels() {
  for (auto& [key, view] : panels_)
    if (view.hierarchy) view.hierarchy->Object().Destroy();
  // Both containers are emptied together: a key left in order_ without its panel would make
  // panels_.at throw in Views.
  panels_.clear();
  order_.clear();
}

void UIEnemyListController::BuildPanels() {
  // The panels of an earlier build go first, or they would stay on the screen.
  DestroyPanels();
  // Null entries are counted too, because OnEnable and OnUpdate compare this with the raw list
  // size. Counting only the usable ones would rebuild the panels on each frame.
  totalObjectives_ = static_cast<int32_t>(winLoseStatusTracker_->objectives.size());
  for (const Ref<ILevelObjective>& objective : winLoseStatusTracker_->objectives) {
    if (!objective) continue;
    const Key key{static_cast<int32_t>(objective->Side()), objective->GroupType()};
    // Must come before the next line, since panels_[key] creates the entry. Three enemies of group
    // type 2 and one of type 5 give two keys, with three objectives and one.
    if (!panels_.contains(key)) order_.push_back(key);
    panels_[key].objectives.push_back(objective);
  }
  // Sides come in ascending order. Within the player's side a higher Sort comes first, within the
  // others a lower one: sorts 1 and 3 become 3, 1 for the player and 1, 3 for enemies. Equal sorts
  // keep the order in which the tracker listed them.
  std::ranges::stable_sort(order_, [this](const Key& a, const Key& b) {
    if (a.first != b.first) return a.first < b.first;
    // Objective() reads the first element unchecked. That holds because BuildPanels adds an
    // objective to each view in the same step that creates it.
    const int32_t sa = panels_.at(a).Objective().Sort();
    const int32_t sb = panels_.at(b).Objective().Sort();
    return a.first == static_cast<int32_t>(MobSide::Player) ? sa > sb : sa < sb;
  });
  // Panels are created under the layout in sorted order, which is why the sort has to be finished
  // first.
  for (const Key& key : order_) SetUpPanel(panels_.at(key));
  UpdateScores();
}

void UIEnemyListController::SetUpPanel(ObjectiveView& view) {
  // Without a template or layout the view keeps a null hierarchy, which the update methods test
  // for; the scores are still counted.
  if (!hierarchy_->template_ || !hierarchy_->layout) return;
  UIEnemyPanelHierarchy& panel =
      engine::Instantiate(*hierarchy_->template_, hierarchy_->layout.Get());
  panel.SetActive(true);
  view.hierarchy = panel;
  view.boss = view.Objective().Boss();
  // Needs both a single objective and a slider in the template. A lone target without a slider
  // falls back to counter mode, where it shows no number unless it is a boss with a text.
  view.healthMode = view.objectives.size() == 1 && panel.slider;
  // The side's colour, at the template's see-through.
  if (auto* plate = panel.Object().GetComponent<engine::UiImage>()) {
    // Only the tint depends on the side. Neutral groups match neither branch and keep the
    // template's own colour.
    const float alpha = plate->GetColor().a;
    if (view.Objective().Side() == MobSide::Player)
      plate->SetColor(ColorUtils::HexToColor(kPlayerColor).WithAlpha(alpha));
    else if (view.Objective().Side() == MobSide::Enemy)
      plate->SetColor(ColorUtils::HexToColor(kEnemyColor).WithAlpha(alpha));
  }
  if (panel.slider) panel.slider->Object().SetActive(view.healthMode);
  SetShown(panel.leaving, false);
  if (view.healthMode) {
    // UpdateHealth skips a value equal to the last one. Left at the default 0, a target already at
    // 0 would look unchanged and the template's text and slider would stay.
    view.progress = -1;
    UpdateHealth(view);
  }
  SetPicture(view);
}

void UIEnemyListController::SetPicture(ObjectiveView& view) {
  UIEnemyPanelHierarchy& panel = *view.hierarchy;
  // Both pictures are hidden first, so at most one of them ends up shown.
  if (panel.avatar) panel.avatar->Object().SetActive(false);
  if (panel.avatarRaw) panel.avatarRaw->Object().SetActive(false);
  // An icon wins over a rendered portrait, which is only tried when there is no icon or no image
  // to hold it.
  if (const RowRef<SpritesEntry> icon = view.Objective().TryGetIcon(); icon && panel.avatar) {
    panel.avatar->Object().SetActive(true);
    if (iconsManager_) iconsManager_->AssignIcon(icon, *panel.avatar);
    return;
  }
  const auto* mob = dynamic_cast<const MobController*>(&view.Objective());
  const auto content = context->FindContent();
  const auto shared = content ? content->GetSettings<ZavuduSharedSettingsEntry>() : nullptr;
  // A portrait stands for one particular mob, so it is drawn only for a lone target with an Entry,
  // and only when the settings allow it. Otherwise the panel has no picture.
  if (view.objectives.size() != 1 || !mob || !mob->Entry || !panel.avatarRaw || !shared ||
      !shared->RenderBossAvatar)
    return;
  panel.avatarRaw->Object().SetActive(true);
  liveAvatarsManager_->SetAvatarToImage(*panel.avatarRaw,
                                        AvatarArgs{.mobId = mob->Entry->Id, .seed = mob->Hash()});
}

void UIEnemyListController::UpdateScores() {
  for (auto& [key, view] : panels_) {
    // Recounted from scratch instead of incremented, so events missed while hidden or received
    // twice cannot skew the score.
    view.score = static_cast<int32_t>(std::ranges::count_if(
        view.objectives,
        [](const Ref<ILevelObjective>& each) { return each && each->ObjectiveDone(); }));
    if (!view.healthMode) {
      UpdateCounter(view);
    } else if (view.hierarchy) {
      // A lone target's health reads "0%" once it is down; the marker says that it is done.
      SetShown(view.hierarchy->marker, view.score >= std::ssize(view.objectives));
    }
  }
}

void UIEnemyListController::UpdateCounter(ObjectiveView& view) {
  if (!view.hierarchy) return;
  UIEnemyPanelHierarchy& panel = *view.hierarchy;
  const int32_t count = static_cast<int32_t>(view.objectives.size());
  const bool done = view.score >= count;
  SetShown(panel.marker, done);
  // A lone objective gets no "1/1"; the counter stays hidden for it. For a boss this is replaced
  // below by whether the language file has the boss text.
  bool hasText = count > 1;
  if (panel.counter) {
    if (view.boss) {
      const std::optional<std::string> text = TryUiText("UI_BossObjective");
      hasText = text.has_value();
      panel.counter->SetText(text.value_or(""));
    } else {
      // Player and enemy groups count down, neutral ones count up: with 2 of 5 done, an enemy
      // panel reads "3/5" and a neutral one "2/5".
      const bool left = view.Objective().Side() != MobSide::Neutral;
      panel.counter->SetText(Format("{0}/{1}", left ? count - view.score : view.score, count));
    }
  }
  // The marker and the counter exclude each other: once the group is done, only the marker
  // remains.
  const bool shown = !done && hasText;
  if (panel.counter) panel.counter->Object().SetActive(shown);
  SetShown(panel.counterContainer, shown);
}

void UIEnemyListController::OnUpdate() {
  // The level collects its objectives when the player has loaded, which may follow the show.
  if (std::ssize(winLoseStatusTracker_->objectives) != totalObjectives_) BuildPanels();
  for (auto& [key, view] : panels_) {
    if (view.healthMode) UpdateHealth(view);
    UpdateLeaving(view);
  }
}

void UIEnemyListController::UpdateLeaving(const ObjectiveView& view) {
  if (!view.hierarchy) return;
  const std::optional<float> setsOffIn = BossSetsOffIn(view);
  // Tests for a value, not for a positive one: 0 means that the boss is already on his way, and
  // the notice stays up.
  SetShown(view.hierarchy->leaving, setsOffIn.has_value());
  if (setsOffIn && view.hierarchy->leaving)
    SetBossLeavingText(*view.hierarchy->leaving, *setsOffIn);
}

void UIEnemyListController::UpdateHealth(ObjectiveView& view) {
  const float p = view.Objective().Progress();
  // Runs each frame, so the text is formatted again only when the progress has moved. The exact
  // float comparison is enough, since it only asks whether the same value came back.
  if (p == view.progress || !view.hierarchy) return;
  view.progress = p;
  if (view.hierarchy->counter)
    view.hierarchy->counter->SetText(Format("{0}%", static_cast<int>(std::lround(p * 100))));
  if (view.hierarchy->slider) view.hierarchy->slider->SetValue(p);
}

}  // namespace zavudu
