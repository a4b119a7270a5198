/*
 * Moves the game between levels on a developer's request, from the console or from the shooting
 * screen's buttons. The level moves go through the running level's provider, and the campaign and
 * test starts through the game state manager; both are looked up afresh on each call, which throws
 * when the one it needs is not there. The controller holds handlers on one screen's buttons at a
 * time, and Wire drops the old ones before adding new ones. RuntimeHierarchyController works apart
 * from this and shows or hides the inspector.
 */
#include "devtools/levels/debug_level_ui_controller.h"

#include <algorithm>
#include <unordered_map>

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/log/log.h"
#include "engine/assets/asset_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "engine/ui/controls/button.h"
#include "foundation/text/format.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/levels/test_levels_provider.h"
#include "gameplay/states/game_state_manager.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/contract_tables.h"
#include "ui/framework/screen_views.h"

namespace zavudu {
namespace {

// Yields null before a root context exists, so callers have a single failure case to test.
template <class T>
Ref<T> FindService() {
  return Context::root ? Context::root->TryFindServiceDebug<T>() : nullptr;
}

Ref<LevelsProvider> CurrentProvider() {
  Ref<LevelsProvider> provider = FindService<LevelsProvider>();
  if (!provider) throw std::runtime_error("No level is being played");
  return provider;
}

Ref<GameStateManager> States() {
  Ref<GameStateManager> states = FindService<GameStateManager>();
  if (!states) throw std::runtime_error("The game states do not run");
  return states;
}

struct CampaignUse {
  RowRef<ChapterLevelsEntry> level;
  int chapter = 0;
  int position = 0;
};

/// Each scene's campaign level, the later row winning.
std::unordered_map<int32_t, CampaignUse> CampaignUses(const Content& content) {
  std::unordered_map<int32_t, CampaignUse> uses;
  int chapterPosition = 0;
  for (const RowRef<ChaptersEntry>& chapter : content.GetMap<ChaptersEntry>()) {
    int position = 0;
    for (const RowRef<ChapterLevelsEntry>& level : chapter->Levels) {
      const int32_t scene = level->LevelScene.Id();
      if (const auto earlier = uses.find(scene); earlier != uses.end()) {
        Log::Info("scene {0} used twice:{1} and {2}", scene, level->Id, earlier->second.level->Id);
      }
      // The position advances even for a repeated scene, so the numbering follows the chapter's
      // rows. Both numbers count from 0: the third level of the second chapter is stored as 1 and
      // 2 and shown as 2-3.
      uses[scene] = {level, chapterPosition, position++};
    }
    ++chapterPosition;
  }
  return uses;
}

}  // namespace

void DebugLevelUiController::OnInit() {
  const auto bars = engine::FindComponents<UIShootingHierarchy>(engine::Inactive::Include);
  // The last one found is taken, inactive ones included. There may be no screen yet; a later one
  // arrives through OfferOnFirstPress.
  if (!bars.empty()) Wire(*bars.back());
}

void DebugLevelUiController::Wire(UIShootingHierarchy& hierarchy) {
  if (hierarchy_.Get() == &hierarchy) return;
  // Without this, the previous screen's buttons would keep calling the controller.
  Unwire();
  hierarchy_ = hierarchy;
  if (hierarchy_->nextLevel) hierarchy_->nextLevel->Clicked.Add(this, &Self::OnAdminLevelNext);
  if (hierarchy_->prevLevel) {
    hierarchy_->prevLevel->Clicked.Add(this, &Self::OnAdminLevelPrevious);
  }
}

void DebugLevelUiController::OnDispose() { Unwire(); }

void DebugLevelUiController::Unwire() {
  if (!hierarchy_) return;
  // Only this controller's handlers go; those of AddFirstPress belong to the button and stay,
  // doing nothing while the controller exists.
  if (hierarchy_->nextLevel) hierarchy_->nextLevel->Clicked.RemoveOwnedBy(*this);
  if (hierarchy_->prevLevel) hierarchy_->prevLevel->Clicked.RemoveOwnedBy(*this);
  hierarchy_ = nullptr;
}

namespace {

/// Until the controller exists, a press makes it in the root context, which wires the buttons for
/// the presses after, and is carried out.
void AddFirstPress(engine::Button* button, void (DebugLevelUiController::*method)()) {
  if (!button) return;
  button->Clicked.Add(button, [method] {
    // Once the controller exists its own handler does the work, so this one steps aside and a
    // press is not carried out twice.
    if (!Context::root || Context::root->shared.TryGet<DebugLevelUiController>()) return;
    DebugLevelUiController& controller = *Context::root->GetSharedObject<DebugLevelUiController>();
    (controller.*method)();
  });
}

}  // namespace

void DebugLevelUiController::OfferOnFirstPress(UIShootingHierarchy& hierarchy) {
  if (const auto made =
          Context::root ? Context::root->shared.TryGet<DebugLevelUiController>() : nullptr) {
    return made->Wire(hierarchy);
  }
  AddFirstPress(hierarchy.nextLevel.Get(), &Self::OnAdminLevelNext);
  AddFirstPress(hierarchy.prevLevel.Get(), &Self::OnAdminLevelPrevious);
}

void DebugLevelUiController::OnAdminReloadScene() { CurrentProvider()->ResetLevel(); }
void DebugLevelUiController::OnAdminLevelNext() { CurrentProvider()->DebugSetNextLevel(); }
void DebugLevelUiController::OnAdminLevelPrevious() { CurrentProvider()->DebugSetPreviousLevel(); }
void DebugLevelUiController::OnAdminPlayCampaign() {
  States()->SetLevelTypeDebug(GameStateEnum::Campaign);
}

void DebugLevelUiController::GoToLevel(int32_t levelIndex) {
  // The index is set before the state changes, so that it is in place when the test level starts.
  TestLevelsProvider::CurrentIndex = levelIndex;
  States()->SetLevelTypeDebug(GameStateEnum::Test);
}

void DebugLevelUiController::GoToLevelArguments(DebugMethodArguments& arguments) {
  const std::shared_ptr<Content> content = context ? context->FindContent() : nullptr;
  if (!content) return;
  const auto campaign = CampaignUses(*content);
  std::unordered_map<int32_t, RowRef<ContractLevelsEntry>> contracts;
  for (const RowRef<ContractLevelsEntry>& level : content->GetMap<ContractLevelsEntry>()) {
    contracts[level->LevelScene.Id()] = level;
  }
  arguments.showUnfiltered = true;
  std::vector<RowRef<LevelSceneEntry>> scenes;
  for (const RowRef<LevelSceneEntry>& scene : content->GetMap<LevelSceneEntry>()) {
    scenes.push_back(scene);
  }
  // Positions in this order are the values handed to GoToLevel, so another order here would make
  // the labels open other scenes. The stable sort keeps table order among equal `Index` values.
  std::ranges::stable_sort(scenes, {}, [](const auto& scene) { return scene->Index; });
  DebugMethodArgument& argument = arguments.AddArgument(ParameterValueType::Custom);
  for (int32_t p = 0; p < static_cast<int32_t>(scenes.size()); ++p) {
    const LevelSceneEntry& scene = *scenes[p];
    const std::string described =
        Format("{0} {1} {2}", scene.Id, scene.TechDescription, scene.SceneName);
    // A scene used by both a campaign level and a contract gets two entries with the same value
    // `p`; only a scene used by neither is labelled "other".
    const auto used = campaign.find(scene.Id);
    if (used != campaign.end()) {
      argument.AddValue(Format("company: {0}-{1} {2} {3}", used->second.chapter + 1,
                               used->second.position + 1, used->second.level->Title(), described),
                        p);
    }
    if (const auto contract = contracts.find(scene.Id); contract != contracts.end()) {
      const std::string final = contract->second->FinalLevel ? "final " : "";
      argument.AddValue(final + "contract: " + described, p);
    }
    if (used == campaign.end() && !contracts.contains(scene.Id)) {
      argument.AddValue("other: " + described, p);
    }
  }
}

void RuntimeHierarchyController::Toggle() {
  engine::SceneObject* inspector = nullptr;
  for (engine::Scene* scene : engine::Get<engine::Scenes>().All()) {
    for (auto* found :
         scene->FindComponents<RuntimeHierarchyController>(engine::Inactive::Include)) {
      // The search does not stop here, so the last match wins. Inactive objects count too, or a
      // hidden inspector would be missed and a second one made.
      inspector = &found->Object();
    }
  }
  if (!inspector) {
    const auto source = engine::Resources().Find<engine::Template>(kTemplate);
    if (!source) return;
    inspector = &engine::Instantiate(*source);
  }
  // A fresh copy is flipped as well, so it appears on first use only when its template is stored
  // inactive.
  inspector->SetActive(!inspector->ActiveSelf());
}

}  // namespace zavudu
