#pragma once

#include "core/context/disposable_list.h"
#include "engine/math/color.h"
#include "ui/framework/views.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Sequence;
class Text;
}  // namespace engine

namespace zavudu {

class Context;
class UIChapterProgressController;
class UIMarloHeaderInfoCommonAnimator;
struct UIChapterIconHierarchy;
struct UIChapterProgressHierarchy;

/// The wave block and the stage block of the victory screen, and what travels between them.
struct UIStageCompleteAnimatorHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::RectTransform> waveHeader;
  Ref<engine::RectTransform> waveInfo;
  Ref<engine::CanvasGroup> waveButtons;
  Ref<engine::RectTransform> stageHeader;
  Ref<engine::RectTransform> stageInfo;
  Ref<engine::CanvasGroup> stageButtons;
  Ref<engine::Text> unlockedLabel;
  Ref<engine::Text> levelTitleLabel;
  Ref<UIChapterProgressHierarchy> chapterProgress;
  /// Travels from the next chapter's place to the middle, where it unlocks.
  Ref<UIChapterIconHierarchy> dummyIcon;
  Ref<engine::SceneObject> dummyIconFx;
  engine::Color completedSectorsColor = engine::Color::White();
  engine::Color nextSectorsColor = engine::Color::White();
};

/// Turns the wave block into the stage block after a stage's last wave: the bosses of the bar are
/// crossed out, the next stage's icon moves to the middle and unlocks, and the next-stage button
/// comes in.
class UIStageCompleteAnimatorController final : public DisposableList {
 public:
  UIStageCompleteAnimatorController(UIStageCompleteAnimatorHierarchy& view, Context& context);
  ~UIStageCompleteAnimatorController() override;

  /// The wave block slides in; the stage block waits out of sight.
  void PlayOpen();
  void PlayTransition();
  void Reset();

 protected:
  void OnDispose() override;

 private:
  void BuildTransition();
  void SetChapter(bool next);
  void PlaySkulls();
  void PlayNextChapterSound();
  void ShowLabel(const Ref<engine::Text>& label);
  void SetChapterIcons(bool current, bool next);
  int32_t ChapterNumber() const;

  Ref<UIStageCompleteAnimatorHierarchy> hierarchy_;
  Context& context_;
  Ref<engine::Sequence> transitionAnimation_;
  Ref<UIChapterProgressController> chapterProgress_;
  Ref<UIMarloHeaderInfoCommonAnimator> waveAnimator_;
  Ref<UIMarloHeaderInfoCommonAnimator> stageAnimator_;
};

}  // namespace zavudu
