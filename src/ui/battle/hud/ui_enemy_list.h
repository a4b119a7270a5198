#pragma once

#include <map>
#include <utility>
#include <vector>

#include "core/events/subscription.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class RawImage;
class Slider;
}  // namespace engine

namespace zavudu {

class ILevelObjective;
class IconsManager;
class WinLoseStatusTracker;
namespace LiveAvatarsModule {
class LiveAvatarsManager;
}

struct UIEnemyPanelHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> avatar;
  /// For a rendered portrait.
  Ref<engine::RawImage> avatarRaw;
  Ref<engine::Text> counter;
  /// Shown once the whole group is done.
  Ref<engine::SceneObject> marker;
  Ref<engine::SceneObject> counterContainer;
  Ref<engine::Slider> slider;
  /// Shown while the panel's lone boss is on his way to the level's exit.
  Ref<engine::SceneObject> leaving;
};

struct UIEnemyListHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<UIEnemyPanelHierarchy> template_;
  Ref<engine::SceneObject> layout;
};

/// "ENEMY_LIST": a panel for each group of the level's objectives (one side and mob type) with
/// the group's picture, what is left of it, or the health of a lone target, in the side's colour.
class UIEnemyListController final : public UIElementControllerOf<UIEnemyListHierarchy> {
 public:
  struct ObjectiveView {
    std::vector<Ref<ILevelObjective>> objectives;
    Ref<UIEnemyPanelHierarchy> hierarchy;
    int32_t score = 0;
    bool boss = false;
    bool healthMode = false;
    float progress = 0;
    const ILevelObjective& Objective() const { return *objectives.front(); }
  };

  UIEnemyListController();
  ~UIEnemyListController() override;

  std::string ElementId() const override;
  /// The views in their order on the screen.
  std::vector<const ObjectiveView*> Views() const;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Dispose() override;

 private:
  using Key = std::pair<int32_t, int32_t>;

  void BuildPanels();
  void DestroyPanels();
  void SetUpPanel(ObjectiveView& view);
  void SetPicture(ObjectiveView& view);
  void UpdateScores();
  void UpdateCounter(ObjectiveView& view);
  void UpdateHealth(ObjectiveView& view);
  void UpdateLeaving(const ObjectiveView& view);

  Ref<LiveAvatarsModule::LiveAvatarsManager> liveAvatarsManager_;
  Ref<WinLoseStatusTracker> winLoseStatusTracker_;
  Ref<IconsManager> iconsManager_;
  int32_t totalObjectives_ = 0;
  std::map<Key, ObjectiveView> panels_;
  std::vector<Key> order_;
  Subscription objectivesUpdated_;
};

}  // namespace zavudu
