/*
 * Fills the level bar once, when its element is initialised. The controller first hides the
 * optional parts, then looks up a view by the level's type and hands it the hierarchy; that view
 * turns on the parts it needs and calls `SetLevels` for the markers. A level type without a view
 * gets a plain stage number instead.
 */
#include "ui/battle/waves/ui_levels_progress.h"

#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/text/format.h"
#include "gameplay/levels/levels_provider.h"
#include "tables/levels/chapter_tables.h"
#include "ui/framework/ui_names.h"

namespace zavudu {
namespace {

void SetShown(const Ref<engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Keeps the width, so the marker grows or shrinks in height alone.
void SetHeight(engine::UiImage& image, float height) {
  engine::RectTransform& rect = engine::RectTransform::Of(image.Object());
  rect.SetSizeDelta({rect.SizeDelta().x, height});
}

}  // namespace

void UILevelsProgressHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("title", title);
  fields.Add("title2", title2);
  fields.Add("testDescription", testDescription);
  fields.Add("markers", markers);
  fields.Add("startContainer", startContainer);
  fields.Add("endContainer", endContainer);
  fields.Add("endLock", endLock);
  fields.Add("startImage", startImage);
  fields.Add("skullImage", skullImage);
  fields.Add("endImage", endImage);
  fields.Add("endRawImage", endRawImage);
  fields.Add("defaultColor", defaultColor);
  fields.Add("activeColor", activeColor);
  fields.Add("disableColor", disableColor);
  fields.Add("defaultMarkerHeight", defaultMarkerHeight);
  fields.Add("activeMarkerHeight", activeMarkerHeight);
}

// Overrides have to call this one, since `OnSetView` may rely on `levelsProvider_`.
void UILevelsProgressView::Initialize() { levelsProvider_ = GetSharedObject<LevelsProvider>(); }

void UILevelsProgressView::SetView(UILevelsProgressHierarchy& hierarchy, const LevelArgs& level) {
  // Stored before `OnSetView`, which takes no hierarchy and reads it from this field.
  hierarchy_ = hierarchy;
  OnSetView(level);
}

void UILevelsProgressView::SetTestDescription(const LevelArgs& level) {
  if (!hierarchy_->testDescription) return;
  const RowRef<LevelSceneEntry>& scene = level.sceneEntry;
  hierarchy_->testDescription->SetText(scene ? Format("{0} {1}", scene.Id(), scene->TechDescription)
                                             : "");
}

// With `complete` 2 and `max` 5, markers 0 and 1 are done, 2 is active, 3 and 4 lie ahead, and
// those from 5 on are hidden. When `complete` reaches `max`, no marker is active. A `max` above
// the number of markers shows just the markers there are.
void UILevelsProgressView::SetLevels(int32_t complete, int32_t max, engine::Color doneColor) {
  const UILevelsProgressHierarchy& view = *hierarchy_;
  if (view.skullImage) view.skullImage->SetColor(doneColor);
  if (view.markers.empty()) return;
  // Markers take consecutive sibling places from the first one's, hidden ones included, and the
  // end container goes to the place after them. Starting at 1 with six markers, it gets place 7.
  int32_t sibling = view.markers.front()->Object().SiblingIndex();
  for (int32_t i = 0; i < static_cast<int32_t>(view.markers.size()); ++i) {
    UILevelsProgressLevelMarkerHierarchy& marker = *view.markers[i];
    marker.Object().SetSiblingIndex(sibling++);
    marker.SetActive(i < max);
    if (i >= max || !marker.image) continue;
    engine::UiImage& image = *marker.image;
    // Reset first, so that a marker that was active in an earlier call loses its extra height.
    SetHeight(image, view.defaultMarkerHeight);
    if (i < complete) {
      image.SetColor(doneColor);
    } else if (i == complete) {
      image.SetColor(view.activeColor);
      SetHeight(image, view.activeMarkerHeight);
    } else {
      image.SetColor(view.disableColor);
    }
  }
  if (view.endContainer) view.endContainer->SetSiblingIndex(sibling);
}

std::string UILevelsProgressController::ElementId() const {
  return ZavuduUiUiElement::LevelsProgress;
}

void UILevelsProgressController::OnInit() {
  const LevelArgs level = GetSharedObject<LevelsProvider>()->GetActualLevel();
  // The one view of the template serves every level: no levels provider sets `rewardOnLevels`, so
  // the rewards view that it would choose is never asked for.
  const UILevelsProgressHierarchy& view = *hierarchy_;
  // Hiding comes before the view runs, because a view may switch these same parts on again.
  if (view.title2) view.title2->Object().SetActive(false);
  SetShown(view.startContainer, false);
  SetShown(view.endLock, false);
  if (view.endImage) view.endImage->SetEnabled(false);
  if (view.endRawImage) view.endRawImage->SetEnabled(false);
  std::unique_ptr<UILevelsProgressView> form =
      AssemblyScannerUtils::TryGetInstance<UILevelsProgressView>(*context->assemblyScanner,
                                                                 static_cast<int>(level.type));
  if (form) {
    // `Init` must precede `SetView`: it gives the view its context, and the shared objects that
    // `OnSetView` uses come from there.
    form->Init(context);
    form->SetView(*hierarchy_, level);
    // Handing over ownership keeps the view alive with the controller; `form` is empty afterwards.
    AddDisposable(std::move(form));
  } else {
    // Level indices start at 0, so index 0 reads "Test Stage 1".
    if (view.title) view.title->SetText(Format("Test Stage {0}", level.levelIndex + 1));
    if (view.testDescription)
      view.testDescription->SetText(level.sceneEntry ? Format("{0} {1}", level.sceneEntry.Id(),
                                                              level.sceneEntry->TechDescription)
                                                     : "");
  }
  // Stands after both branches, as either may have written the description; the text is set but
  // its object is hidden.
  if (CompileConstants::RELEASE && view.testDescription)
    view.testDescription->Object().SetActive(false);
}

}  // namespace zavudu
