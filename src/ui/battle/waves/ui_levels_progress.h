#pragma once

#include <vector>

#include "core/context/context_instance.h"
#include "engine/math/color.h"
#include "model/levels/level_args.h"
#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class RawImage;
}

namespace zavudu {

class LevelsProvider;

struct UILevelsProgressLevelMarkerHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override { fields.Add("image", image); }

  Ref<engine::UiImage> image;
};

/// A row of level markers between the start and the end of a chapter or contract. Every part but
/// the markers may be missing.
struct UILevelsProgressHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> title;
  Ref<engine::Text> title2;
  Ref<engine::Text> testDescription;
  std::vector<Ref<UILevelsProgressLevelMarkerHierarchy>> markers;
  Ref<engine::SceneObject> startContainer;
  Ref<engine::SceneObject> endContainer;
  Ref<engine::SceneObject> endLock;
  Ref<engine::UiImage> startImage;
  Ref<engine::UiImage> skullImage;
  Ref<engine::UiImage> endImage;
  Ref<engine::RawImage> endRawImage;
  /// Done levels, the current one, the levels still ahead.
  engine::Color defaultColor = engine::Color::White();
  engine::Color activeColor = engine::Color::White();
  engine::Color disableColor = engine::Color::White();
  float defaultMarkerHeight = 0;
  float activeMarkerHeight = 0;
};

/// What the bar shows for one kind of level; registered under the level type as id.
class UILevelsProgressView : public SharedObjectWithDisposeFlagCheck {
 public:
  void SetView(UILevelsProgressHierarchy& hierarchy, const LevelArgs& level);
  /// Markers before `complete` in `doneColor`, the one at it active and taller, the rest ahead;
  /// only the first `max` are shown.
  void SetLevels(int32_t complete, int32_t max, engine::Color doneColor);

 protected:
  void Initialize() override;
  virtual void OnSetView(const LevelArgs& level) = 0;
  /// "{0} {1}": the scene's id and its tech description.
  void SetTestDescription(const LevelArgs& level);

  Ref<LevelsProvider> levelsProvider_;
  Ref<UILevelsProgressHierarchy> hierarchy_;
};

/// The levels of the current chapter or contract ("LEVELS_PROGRESS"). Test and city levels show
/// their index instead.
class UILevelsProgressController final : public UIElementControllerOf<UILevelsProgressHierarchy> {
 public:
  std::string ElementId() const override;

 protected:
  void OnInit() override;
};

}  // namespace zavudu
