#pragma once

#include <vector>

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class RawImage;
}  // namespace engine

namespace zavudu {

class LevelsProvider;
class MobsManager;
struct LevelArgs;
namespace LiveAvatarsModule {
class LiveAvatarsManager;
}

/// One dot of the chapter's or contract's levels.
struct UILevelObjectivesLevelItemHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// The level is done or being played.
  Ref<engine::UiImage> active;
  /// The level is done.
  Ref<engine::SceneObject> marker;
};

struct UILevelObjectiveHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// The element this view serves: "LEVEL_OBJECTIVE" or "CONTRACT_OBJECTIVE".
  std::string elementId;
  Ref<engine::RawImage> wantedImage;
  Ref<engine::SceneObject> wantedHolder;
  Ref<engine::SceneObject> objectivesHolder;
  Ref<engine::Text> wantedTitle;
  Ref<engine::Text> title;
  Ref<engine::Text> levelName;
  Ref<engine::Text> shootBossesLabel;
  Ref<engine::Text> shootBanditsLabel;
  Ref<engine::Text> specialLabel;
  Ref<engine::Text> testDescription;
  Ref<engine::UiImage> separator;
  Ref<engine::UiImage> rarity;
  Ref<engine::UiImage> rarityFrame;
  std::vector<Ref<UILevelObjectivesLevelItemHierarchy>> levels;
};

/// The panel that introduces a level: its title and name, the dots of the chapter's or contract's
/// levels with the finished ones marked, and the wanted boss with a rendered portrait. Filled once,
/// at the first show.
class UILevelObjectiveController final : public UIElementControllerOf<UILevelObjectiveHierarchy> {
 public:
  UILevelObjectiveController(UILevelObjectiveHierarchy& view, std::string elementId);
  ~UILevelObjectiveController() override;

 protected:
  void OnInit() override;

 private:
  void SetTexts();
  /// Requests the boss's portrait when wanted; true when the level has a boss.
  bool SetBoss();
  void FillTest(const LevelArgs& level);
  void FillCampaign(const LevelArgs& level);
  void FillContract(const LevelArgs& level);
  void SetTestDescription(const LevelArgs& level);
  void SetLevels(int32_t complete, int32_t max);

  Ref<MobsManager> mobsManager_;
  Ref<LevelsProvider> levelsProvider_;
  Ref<LiveAvatarsModule::LiveAvatarsManager> liveAvatars_;
};

}  // namespace zavudu
