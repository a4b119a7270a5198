#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/events/subscription.h"
#include "engine/math/color.h"
#include "foundation/pools/scene_object_pool.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Sequence;
}  // namespace engine

namespace zavudu {

class CanvasHolder;
class MobController;
class MobsManager;
class LevelSceneController;

struct UIEnemyCompasArrowHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> arrow;
  Ref<engine::CanvasGroup> group;
};

struct UIEnemyCompasHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// Switched off; the arrows are copies of it beside it.
  Ref<UIEnemyCompasArrowHierarchy> arrowTemplate;
  engine::Color flickeringColor = engine::Color::White();
};

/// "ENEMY_COMPAS": once the enemies have seen the player, an arrow around the screen's centre
/// points at each living target. Targets near the centre lose their arrow, and so do those that
/// cannot be shot for a while; an attacker's arrow pulses; a player who hits nothing for the
/// flickering delay sees all arrows flicker.
class UIEnemyCompasController final : public UIElementControllerOf<UIEnemyCompasHierarchy> {
 public:
  UIEnemyCompasController();
  ~UIEnemyCompasController() override;

  std::string ElementId() const override;
  /// The arrow of `mob`, while it has one.
  Ref<UIEnemyCompasArrowHierarchy> ArrowOf(const MobController& mob) const;
  /// Which enemies get an arrow from the next showing on: the level's targets, by default, which
  /// are its objectives; a level whose targets are none, as a town's signs, names its own.
  void PointAt(Delegate<bool(const MobController&)> targets) { targets_ = std::move(targets); }

 protected:
  void OnSetContext() override;
  void OnInit() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  using Arrow = std::pair<Ref<MobController>, Ref<UIEnemyCompasArrowHierarchy>>;

  void HandlePlayerDetected();
  void Step();
  /// False when the arrow is done with: its mob is gone or dead.
  bool StepArrow(MobController& mob, UIEnemyCompasArrowHierarchy& arrow);
  bool Points(const MobController& mob) const;
  void HandleMobDamaged();
  void ReturnToPool(UIEnemyCompasArrowHierarchy& arrow);

  Ref<MobsManager> mobsManager_;
  Ref<LevelSceneController> scene_;
  Ref<CanvasHolder> canvasHolder_;
  std::vector<Arrow> arrows_;
  /// Empty for the level's targets.
  Delegate<bool(const MobController&)> targets_;
  std::unique_ptr<SceneObjectPool<UIEnemyCompasArrowHierarchy>> arrowPool_;
  float insideRadius_ = 340;
  bool playerDetected_ = false;
  float arrowsAlpha_ = 0.4f;
  /// The template's: each arrow's colour when it is not flickering.
  engine::Color arrowColor_ = engine::Color::White();
  float flickeringDelay_ = 0;
  float timerToFlickering_ = 0;
  Ref<engine::Sequence> flickeringTween_;
  /// While shown.
  Subscription damaged_;
};

}  // namespace zavudu
