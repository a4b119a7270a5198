#pragma once

#include <map>
#include <string>

#include "core/context/context_instance.h"
#include "engine/scene/component.h"
#include "gameplay/states/level_context.h"

namespace zavudu {

/// Names a scene object so that game states can find it.
class ObjectReference final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("key", key); }

  std::string key;
};

/// The named objects of the level's scene, collected after each scan. Made in each level context. A
/// second object under a key that is taken replaces the first.
class ObjectsReferencesHolder : public SharedObjectWithDisposeFlagCheck,
                                public ILevelContextObject {
 public:
  /// Clears and collects again from the active scene.
  void ResetObjectReferences();

  std::map<std::string, Ref<engine::SceneObject>, std::less<>> references;

 protected:
  void Initialize() override;

 private:
  void HandleNewScene();
  void Collect(engine::SceneObject& root);
};

/// Unloads the level's older scenes when the level context ends.
class LevelScenesManager : public SharedObjectWithDisposeFlagCheck {
 protected:
  void OnDispose() override;
};

}  // namespace zavudu
