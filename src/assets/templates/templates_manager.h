#pragma once

#include <map>
#include <optional>
#include <string>

#include "assets/templates/templates_holder.h"
#include "core/context/context_instance.h"
#include "core/context/service_type.h"

namespace zavudu {

/// Loads holder objects from the resources by name, indexes their templates by name and makes
/// copies of them. Each layer may have one; a name that this layer has not loaded is looked up in
/// the layers above, nearest first. The manager owns the holder instances; copies belong to the
/// caller.
class TemplatesManager : public SharedObjectWithDisposeFlagCheck,
                         public MultipleInstancesAttribute {
 public:
  /// Loads the holder once per manager. The first template of a name wins, across holders too.
  void Load(const std::string& holderName);
  /// In this layer only.
  bool Contains(const std::string& name) const;
  /// This layer's template, else the nearest parent layer's; null when none has it.
  engine::Asset<engine::Template> GetTemplate(const std::string& name) const;
  /// The component on the template's root; null when either is missing.
  template <class T>
  const T* GetTemplate(const std::string& name) const {
    const auto found = GetTemplate(name);
    return found && found->root ? found->root->GetComponent<T>() : nullptr;
  }

  /// A copy under `parent`, named `prefix` followed by the template's name. Null, with an error
  /// naming the template, when no layer has it.
  engine::SceneObject* Instantiate(const std::string& name, const std::string& prefix = {},
                                   engine::SceneObject* parent = nullptr);
  /// A root copy named as the template; its `T`. Null when the template or its `T` is missing.
  template <class T>
  T* Instantiate(const std::string& name) {
    engine::SceneObject* made = Instantiate(name);
    return made ? made->GetComponent<T>() : nullptr;
  }
  /// The same, moved under `parent` keeping its local placement.
  template <class T>
  T* InstantiateIn(const std::string& name, engine::SceneObject& parent) {
    T* made = Instantiate<T>(name);
    if (made) made->Object().SetParent(&parent);
    return made;
  }

  static engine::SceneObject& GetInstance(const engine::Template& source,
                                          engine::SceneObject* parent);
  /// Drops the resources that nothing uses, unless `gcOnly`.
  static void UnloadUnusedAssets(bool gcOnly);

 protected:
  void DisposeIfInitialized() override;

 private:
  std::optional<std::map<std::string, Ref<engine::SceneObject>>> holdersByType_;
  std::optional<TemplatesByName> templatesByName_;
  Ref<engine::SceneObject> templateHoldersContainer_;
};

}  // namespace zavudu
