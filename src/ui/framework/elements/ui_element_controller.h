#pragma once

#include "core/context/context_instance.h"
#include "core/context/disposable_list.h"
#include "engine/scene/scene_object.h"
#include "tables/ids/ui_ids.h"
#include "ui/framework/tweens/tween_presets.h"

namespace engine {
class Button;
}

namespace zavudu {

class ActionsBusButton;

/// One piece of the screen, which the `UIManager` shows whenever the HUD state lists its id.
/// `OnInit` runs at the first show; then `OnEnable` and `OnDisable` alternate. The object outlives
/// the controller, which each level makes anew.
class UIElementController : public DisposableList, public ContextBound {
 public:
  UIElementController() = default;
  UIElementController(engine::SceneObject& object, std::string elementId);

  virtual std::string ElementId() const { return elementId_; }
  std::string ToString() const { return "UIElementController for " + debugName_; }

  /// Logically shown; its object stays active until a hiding tween has ended.
  bool IsActive() const { return isActive_; }
  /// Drawn: its object is active in the scene, through the hiding tween too.
  bool IsOnScreen() const { return sceneObject_ && sceneObject_->ActiveInHierarchy(); }
  virtual void SetActive(bool state);

  void SetContext(Context& owner);
  /// Takes `IsActive` from the object's own flag.
  void Reset();
  /// Runs `OnUpdate` while shown.
  void Update();

  void Dispose() override;

 protected:
  virtual void OnSetContext() {}
  virtual void OnInit() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnUpdate() {}
  /// Unscaled seconds from each show in which no press reaches the element's buttons (see
  /// `HoldPresses`); 0, the default, for none. An element that holds them also takes none while
  /// its hiding tween plays.
  virtual float PressHoldSeconds() const { return 0; }

  void SetSceneObject(engine::SceneObject& object);

  /// Puts a button on the actions bus, lockable, until this element is disposed.
  Ref<ActionsBusButton> AddButton(const Ref<engine::Button>& button, Action handler,
                                  std::string elementId = UiElement::CommonButton);

  Ref<engine::SceneObject> sceneObject_;
  /// Played forward on show and backwards on hide; may be null.
  std::unique_ptr<TweenPreset> appearanceTween_;

 private:
  void Show();
  void Hide();

  std::string elementId_;
  std::string debugName_;
  bool inited_ = false;
  bool isActive_ = false;
};

/// An element that finds its own view in the main UI. Register it with
/// `registry.Add<IUIInitializer, Screen>()`, and each level makes one if the view is there.
class IUIInitializer {
 public:
  virtual ~IUIInitializer() = default;
  /// False, with a warning, when there is no such view under `parent`; an element may also decline,
  /// silently, a level it does not belong to.
  virtual bool TryInitializeHierarchy(engine::SceneObject& parent) = 0;
};

void WarnOfMissingView(const std::type_info& view);

/// An element with a view, which it is either given or finds. One that finds it overrides
/// `ElementId`.
template <class View>
class UIElementControllerOf : public UIElementController, public IUIInitializer {
 public:
  UIElementControllerOf() = default;
  UIElementControllerOf(View& view, std::string elementId)
      : UIElementController(view.Object(), std::move(elementId)), hierarchy_(view) {}

  bool TryInitializeHierarchy(engine::SceneObject& parent) override {
    hierarchy_ = parent.GetComponentInChildren<View>(engine::Inactive::Include);
    if (!hierarchy_) {
      WarnOfMissingView(typeid(View));
      return false;
    }
    SetSceneObject(hierarchy_->Object());
    appearanceTween_ = GetAppearanceTween();
    return true;
  }

 protected:
  virtual std::unique_ptr<TweenPreset> GetAppearanceTween() { return nullptr; }

  Ref<View> hierarchy_;
};

}  // namespace zavudu
