#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "core/context/disposable_list.h"
#include "core/ownership.h"
#include "core/registry/registered_type.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace zavudu {

class ActionsBusController;
class Context;
class LevelSceneController;
class UILevelCompleteView;

/// The modes of a result view.
struct LevelCompleteViewMode {
  enum : int32_t { LevelCompleteMode = 1, LevelFailedMode = 2 };
};

/// A part of a result screen. Register it with
/// `registry.Add<UILevelCompleteViewComponent, T>({.sort = S, .filters = {{levelType, mode}}})`:
/// a view takes it when one pair matches its level type and mode, 0 matching any. A part without
/// pairs is never taken.
class UILevelCompleteViewComponent : public DisposableList {
 public:
  ~UILevelCompleteViewComponent() override;

  /// Sets what the part works with, then runs `OnInit`.
  void Init(UILevelCompleteView& master, Context& context, engine::SceneObject& parent);
  /// As the screen goes, before it is disposed.
  virtual void OnRelease() {}
  /// Negative when this part comes before `other`, by ascending `Sort`.
  int CompareTo(const UILevelCompleteViewComponent& other) const;
  /// The part's place in its view; the registry's sort unless a part says otherwise.
  virtual int32_t Sort() const { return sort_; }
  /// True when the part hands the screen a callback, which it then puts in `callback`.
  virtual bool GetCallback(std::function<void()>& callback);
  virtual void Show() {}

 protected:
  friend class UILevelCompleteView;

  virtual void OnInit() {}

  int32_t sort_ = 0;
  Ref<UILevelCompleteView> master_;
  Ref<Context> context_;
  Ref<engine::SceneObject> parent_;
  Ref<LevelSceneController> levelSceneController_;
  Ref<ActionsBusController> actionsBus_;
};

/// A result screen made of the parts registered for the level's type and the view's mode, which it
/// owns and shows in ascending sort.
class UILevelCompleteView final : public DisposableList, public virtual IContextInstance {
 public:
  /// The level type comes from the level's `LevelSceneController`. The view is given `context`
  /// before its parts are made.
  static std::unique_ptr<UILevelCompleteView> Create(engine::SceneObject& object, Context& context,
                                                     int32_t mode);

  void Init(Ref<Context> owner) override { context = std::move(owner); }

  /// Each part's show step, in ascending sort.
  void Show();
  /// The callback of the first part, in ascending sort, that supplies one; empty when none does.
  std::function<void()> GetCallback() const;
  bool WinMode() const { return mode_ == LevelCompleteViewMode::LevelCompleteMode; }

  /// The first part that is a `T`, or null.
  template <class T>
  T* TryGetComponent() const {
    for (const auto& component : components_)
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    return nullptr;
  }

  /// The pair of a level type and a mode that registered parts are matched against.
  static bool Takes(const std::vector<FilterAttribute>& pairs, int32_t levelType, int32_t mode);

  Ref<Context> context;

 protected:
  void OnDispose() override;

 private:
  int32_t mode_ = 0;
  std::vector<std::unique_ptr<UILevelCompleteViewComponent>> components_;
};

}  // namespace zavudu
