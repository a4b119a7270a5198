#pragma once

#include <memory>
#include <string>

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Text;
}

namespace zavudu {

struct LevelArgs;
struct UIChapterProgressHierarchy;
class UIChapterProgressController;

struct UIWaveStartWidgetHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Text> waveStageText;
  Ref<engine::Text> stageTitle;
  Ref<UIChapterProgressHierarchy> progress;
};

/// The stage and wave being played, with the chapter's bar coloured up to the wave. It stands in
/// for the level objective ("LEVEL_OBJECTIVE") wherever the level's template has its view.
class UIWaveStartWidgetController final : public UIElementControllerOf<UIWaveStartWidgetHierarchy> {
 public:
  UIWaveStartWidgetController();
  ~UIWaveStartWidgetController() override;

  std::string ElementId() const override;

 protected:
  void OnInit() override;
  void OnEnable() override;

 private:
  /// The title of a level without a chapter: its contract's name, or none.
  std::string Name(const LevelArgs& level) const;

  Ref<UIChapterProgressController> progress_;
};

}  // namespace zavudu
