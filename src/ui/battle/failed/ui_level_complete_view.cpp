/*
 * Builds a result screen out of registered parts and drives them as a group. Create filters the
 * registry by level type and mode, makes and sorts the parts, then initialises them. Show,
 * GetCallback and OnDispose afterwards walk that same sorted list. Each part refers back to its
 * view, through which it can look up the other parts.
 */
#include "ui/battle/failed/ui_level_complete_view.h"

#include <algorithm>

#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"
#include "gameplay/scene/level_scene_controller.h"
#include "ui/framework/actions/actions_bus_controller.h"

namespace zavudu {

UILevelCompleteViewComponent::~UILevelCompleteViewComponent() = default;

// The fields are set before OnInit runs, so an override may use them. The level scene controller
// is looked up with TryGet and can be null, so a part has to test it first.
void UILevelCompleteViewComponent::Init(UILevelCompleteView& master, Context& context,
                                        engine::SceneObject& parent) {
  master_ = master;
  context_ = context;
  parent_ = parent;
  levelSceneController_ = context.TryGetSharedObject<LevelSceneController>();
  actionsBus_ = context.GetSharedObject<ActionsBusController>();
  OnInit();
}

int UILevelCompleteViewComponent::CompareTo(const UILevelCompleteViewComponent& other) const {
  return Sort() < other.Sort() ? -1 : Sort() > other.Sort() ? 1 : 0;
}

bool UILevelCompleteViewComponent::GetCallback(std::function<void()>& callback) {
  callback = nullptr;
  return false;
}

bool UILevelCompleteView::Takes(const std::vector<FilterAttribute>& pairs, int32_t levelType,
                                int32_t mode) {
  const FilterAttribute view{levelType, mode};
  return std::ranges::any_of(pairs,
                             [&](const FilterAttribute& pair) { return view.Contains(pair); });
}

std::unique_ptr<UILevelCompleteView> UILevelCompleteView::Create(engine::SceneObject& object,
                                                                 Context& context, int32_t mode) {
  auto view = std::make_unique<UILevelCompleteView>();
  view->mode_ = mode;
  view->Init(context);
  const auto scene = context.TryGetSharedObject<LevelSceneController>();
  const int32_t levelType = scene ? static_cast<int32_t>(scene->levelArgs.type) : 0;
  for (const auto& type : AssemblyScannerUtils::GetSortedTypes<UILevelCompleteViewComponent>(
           *context.assemblyScanner)) {
    if (!Takes(type.filters, levelType, mode)) continue;
    std::unique_ptr<UILevelCompleteViewComponent> component = type.Create();
    if (!component) continue;
    component->sort_ = type.sort;
    view->components_.push_back(std::move(component));
  }
  // Sorts the made parts rather than the registry's list because Sort is virtual and a part may
  // override the registered value. Parts that tie keep the registry's order.
  std::ranges::stable_sort(view->components_,
                           [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  // Starts only once the list is complete, so OnInit can find every other part, though those later
  // in the order are not initialised yet.
  for (const auto& component : view->components_) component->Init(*view, context, object);
  return view;
}

void UILevelCompleteView::Show() {
  for (const auto& component : components_) component->Show();
}

std::function<void()> UILevelCompleteView::GetCallback() const {
  std::function<void()> callback;
  for (const auto& component : components_)
    if (component->GetCallback(callback)) return callback;
  return nullptr;
}

void UILevelCompleteView::OnDispose() {
  // Parts are released and disposed while the whole list still exists; the clear below then
  // destroys them.
  for (const auto& component : components_) {
    component->OnRelease();
    component->Dispose();
  }
  components_.clear();
}

}  // namespace zavudu
