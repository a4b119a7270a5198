#include "ui/framework/elements/ui_manager.h"

#include "content/store/content.h"
#include "core/developer/debug_method.h"
#include "core/events/safe_invoke.h"
#include "core/log/log.h"
#include "core/registry/assembly_scanner_utils.h"
#include "core/time/engine_events.h"
#include "foundation/text/format.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/actions/back_key.h"
#include "ui/framework/hud_state_changed.h"

namespace zavudu {
namespace {

bool Lists(const HudStateEntry* state, const std::string& elementId) {
  if (!state) return false;
  for (const auto& element : state->Element) {
    if (element->TechTitle == elementId) return true;
  }
  return false;
}

/// One broken screen is reported, and must not keep the others from changing.
void SetActiveSafely(UIElementController& element, bool state) {
  SafeInvoke(Action(&element, [&] { element.SetActive(state); }));
}

}  // namespace

void UIManager::Initialize() {
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &UIManager::Update));
}

Ref<UIElementController> UIManager::RegisterElement(std::unique_ptr<UIElementController> element) {
  return RegisterElement(*context, std::move(element));
}

Ref<UIElementController> UIManager::RegisterElement(Context& owner,
                                                    std::unique_ptr<UIElementController> element) {
  element->SetContext(owner);
  const std::string id = element->ElementId();
  UIElementController& added = *elements_[id].emplace_back(std::move(element));
  updateOrder_ = AllElements();
  return added;
}

void UIManager::RegisterElement(std::string elementId, engine::SceneObject& object) {
  Add<UIElementController>(object, std::move(elementId));
}

void UIManager::RegisterFoundElements(engine::SceneObject& root) {
  for (auto& initializer :
       AssemblyScannerUtils::CreateInstances<IUIInitializer>(*context->assemblyScanner)) {
    auto* element = dynamic_cast<UIElementController*>(initializer.get());
    // An element may ask its level whether it belongs there before it looks for its view.
    if (element) element->context = context;
    if (!initializer->TryInitializeHierarchy(root) || !element) continue;
    static_cast<void>(initializer.release());
    RegisterElement(std::unique_ptr<UIElementController>(element));
  }
}

void UIManager::UpdateHud(ContentLink<HudStateEntry> state, HudLayer layer) {
  if (UiDeveloperSettings::logHudState) Log::Info("Set hud {0} in {1}", state.Entry(), layer);
  layerUtility_.Set(layer, state.Id());
}

void UIManager::ApplyState(ContentLink<HudStateEntry> state) {
  const int64_t application = ++applications_;
  const RowRef<HudStateEntry> row = state;
  if (UiDeveloperSettings::logHudState) Log::Info("Apply hud {0}", row);
  HudStateChanged::current = state.Id();
  if (row && !row->StatTitle.empty()) HudStateChanged::statName = row->StatTitle;
  if (context) context->InvokeEventInParents<HudStateChanged>();

  for (UIElementController* element : AllElements()) {
    if (application != applications_) return;
    SetActiveSafely(*element, Lists(row.Get(), element->ElementId()));
  }
}

void UIManager::UpdateHudDebugArgs(DebugMethodArguments& arguments) const {
  DebugMethodArgument& states = arguments.AddArgument(ParameterValueType::Custom);
  states.AddValue("Clear", 0);
  for (const auto& row : context->content->GetMap<HudStateEntry>()) {
    states.AddValue(Format("{0} ({1} {2})", row->AdminTitle, row->TechTitle, row->Id), row->Id);
  }
}

void UIManager::OnDispose() {
  updateOrder_.clear();
  // Taken out first: an element that closes its window on the way must not show the others again.
  for (auto& [id, elements] : std::exchange(elements_, {})) {
    for (auto& element : elements) {
      SetActiveSafely(*element, false);
      SafeInvoke(Action(element.get(), &UIElementController::Dispose));
      Retire(std::move(element));
    }
  }
}

std::vector<UIElementController*> UIManager::AllElements() const {
  std::vector<UIElementController*> all;
  for (const auto& [id, elements] : elements_) {
    for (const auto& element : elements) all.push_back(element.get());
  }
  return all;
}

void UIManager::Update() {
  // The top window takes the back key before any screen behind it sees the press.
  BackKey::Poll();
  // By index: an update may register an element, or end the level and empty the list.
  for (size_t i = 0; i < updateOrder_.size(); ++i) updateOrder_[i]->Update();
}

}  // namespace zavudu
