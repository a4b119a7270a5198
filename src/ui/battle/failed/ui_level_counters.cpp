/*
 * Fills a row of counter slots on the result screen from the level's kill trackers. OnInit wraps
 * the slots found in the view, and Show merges the trackers by icon, sorts the results and hands
 * them to the slots in order. Slots left over are hidden. If the view has no counters block, both
 * steps do nothing.
 */
#include "ui/battle/failed/ui_level_counters.h"

#include <algorithm>
#include <map>

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/ui/layout/layouts.h"
#include "foundation/text/format.h"
#include "gameplay/rewards/level_rewards_manager.h"
#include "gameplay/rewards/mob_kill_rewards_tracker.h"
#include "tables/levels/reward_tables.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {

void UILevelCounterItemHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("Value", Value);
  fields.Add("Icon", Icon);
  fields.Add("Caption", Caption);
}

void UILevelCountersHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("items", items);
  fields.Add("layout", layout);
}

UILevelCounterItemController::UILevelCounterItemController(UILevelCounterItemHierarchy& view,
                                                           Ref<IconsManager> icons)
    : view_(view), icons_(std::move(icons)) {}

// Fills the slot and turns it on; a count of 7 reads "x7", with the x in its own text size. Absent
// widgets are skipped, and without an icons manager the image keeps what it had.
void UILevelCounterItemController::Init(const RowRef<SpritesEntry>& icon, int32_t count,
                                        const std::string& caption) {
  if (!view_) return;
  if (view_->Value) view_->Value->SetText(Format("<size=56>x</size>{0}", count));
  if (view_->Caption) view_->Caption->SetText(caption);
  if (view_->Icon && icons_) icons_->AssignIcon(icon, *view_->Icon);
  SetActive(true);
}

void UILevelCounterItemController::SetActive(bool active) {
  if (view_) view_->SetActive(active);
}

UILevelCountersController::~UILevelCountersController() = default;

void UILevelCountersController::OnInit() {
  // Inactive children are searched too, since the block may stay off until Show activates it.
  hierarchy_ = parent_->GetComponentInChildren<UILevelCountersHierarchy>(engine::Inactive::Include);
  if (!hierarchy_) return;
  const Ref<IconsManager> icons = context_->TryGetSharedObject<IconsManager>();
  for (const auto& item : hierarchy_->items)
    if (item) items_.emplace_back(*item, icons);
  if (hierarchy_->title) hierarchy_->title->SetText(UiText("UI_LevelComplete_TargetsTitle"));
}

void UILevelCountersController::Show() {
  if (!hierarchy_) return;
  hierarchy_->SetActive(true);
  const auto rewards = context_->TryGetSharedObject<LevelRewardsManager>();
  // Without a rewards manager the list is empty, so the block still shows but every slot is
  // hidden.
  const std::vector<Ref<MobKillRewardsTracker>> trackers =
      rewards ? rewards->GetTrackers() : std::vector<Ref<MobKillRewardsTracker>>{};
  // One merged counter: all the trackers that share an icon add up here.
  struct Counter {
    RowRef<SpritesEntry> icon;
    int32_t count = 0;
    int32_t sort = 0;
    std::string caption;
  };
  std::vector<Counter> counters;
  const auto find = [&](int32_t iconId) {
    return std::ranges::find_if(counters, [&](const Counter& c) { return c.icon->Id == iconId; });
  };
  for (const Ref<MobKillRewardsTracker>& tracker : trackers) {
    if (!tracker || !tracker->Entry) continue;
    const LevelRewardTypesEntry& row = *tracker->Entry;
    // Hidden rows are left out whatever their count; a zero count is left out unless its row asks
    // to be shown.
    if (row.Hidden || (tracker->Counter == 0 && !row.ShowIfZero)) continue;
    const RowRef<SpritesEntry> icon = row.Icon.Entry();
    if (!icon) continue;
    auto counter = find(icon->Id);
    // The first tracker counted for an icon supplies the caption. Two trackers with the same icon
    // and counts 3 and 4 give one counter of 7 under the first one's title.
    if (counter == counters.end())
      counter = counters.insert(counters.end(), {icon, 0, 0, row.Title()});
    counter->count += tracker->Counter;
  }
  // A counter sorts by the first tracker with its icon, even one that was skipped.
  for (Counter& counter : counters) {
    for (const Ref<MobKillRewardsTracker>& tracker : trackers) {
      if (tracker && tracker->Entry && tracker->Entry->Icon.Id() == counter.icon->Id) {
        counter.sort = tracker->Entry->Sort;
        break;
      }
    }
  }
  std::ranges::stable_sort(counters, {}, &Counter::sort);
  // With three slots and two counters the third slot is hidden. With more counters than slots,
  // those with the highest sort are dropped.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (i < counters.size())
      items_[i].Init(counters[i].icon, counters[i].count, counters[i].caption);
    else
      items_[i].SetActive(false);
  }
  if (hierarchy_->layout) engine::RebuildLayout(hierarchy_->layout->Object());
}

}  // namespace zavudu
