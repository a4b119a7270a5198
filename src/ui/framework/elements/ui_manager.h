#pragma once

#include "content/rows/content_link.h"
#include "foundation/collections/ordered_map.h"
#include "ui/framework/elements/layer_utility.h"
#include "ui/framework/elements/ui_element_controller.h"

namespace zavudu {

struct DebugMethodArguments;
struct HudStateEntry;

struct UiDeveloperSettings {
  static inline bool logHudState = false;
  static inline bool logWindow = false;
};

/// Owns a level's elements, and shows exactly those that the winning HUD state lists. Disposing it
/// hides and disposes them all.
class UIManager final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Makes an element and registers it.
  template <std::derived_from<UIElementController> T, class... Args>
  Ref<T> Add(Args&&... args) {
    return RegisterElement(std::make_unique<T>(std::forward<Args>(args)...)).template As<T>();
  }
  Ref<UIElementController> RegisterElement(std::unique_ptr<UIElementController> element);
  Ref<UIElementController> RegisterElement(Context& owner,
                                           std::unique_ptr<UIElementController> element);
  /// A bare object, which is only switched on and off.
  void RegisterElement(std::string elementId, engine::SceneObject& object);
  /// Makes every registered `IUIInitializer`, and keeps those that find their view under `root`.
  /// An element already knows this manager's context when it is asked to find its view.
  void RegisterFoundElements(engine::SceneObject& root);

  /// The first element of that id, if it is a `T`.
  template <class T = UIElementController>
  Ref<T> TryGetElement(const std::string& elementId) const {
    const Elements* elements = elements_.Find(elementId);
    return elements ? dynamic_cast<T*>(elements->front().get()) : nullptr;
  }
  /// The first element that is a `T`.
  template <class T>
  Ref<T> TryGetElement() const {
    for (UIElementController* element : AllElements()) {
      if (T* match = dynamic_cast<T*>(element)) return match;
    }
    return nullptr;
  }

  void UpdateHud(ContentLink<HudStateEntry> state, HudLayer layer);
  /// When that empties the last layer, the screen stays as it is.
  void Clear(HudLayer layer) { layerUtility_.Clear(layer); }
  /// The state that `layer` holds; 0 for none.
  int32_t HudStateOf(HudLayer layer) const { return layerUtility_.Get(layer); }
  /// Bypasses the layers. A state without a row hides everything.
  void ApplyState(ContentLink<HudStateEntry> state);

  /// A developer method and its choices.
  void UpdateHudDebug(int32_t id, int32_t layer) { UpdateHud(id, static_cast<HudLayer>(layer)); }
  void UpdateHudDebugArgs(DebugMethodArguments& arguments) const;

 protected:
  void Initialize() override;
  void OnDispose() override;

 private:
  using Elements = std::vector<std::unique_ptr<UIElementController>>;

  /// By id in the order first registered, then in the order registered.
  std::vector<UIElementController*> AllElements() const;
  void Update();

  OrderedMap<std::string, Elements> elements_;
  std::vector<UIElementController*> updateOrder_;
  LayerUtility layerUtility_{{this, &UIManager::ApplyState}};
  /// Counts the states applied, so that one which has been overtaken stops.
  int64_t applications_ = 0;
};

}  // namespace zavudu
