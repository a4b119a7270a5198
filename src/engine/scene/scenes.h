#pragma once

#include "engine/assets/asset_source.h"
#include "engine/loop/engine.h"
#include "engine/scene/scene.h"

namespace engine {

/// `Single` first unloads every other scene and makes the new one active.
enum class LoadMode { Single, Additive };

/// A scene's file: an object document whose children are the scene's roots.
struct SceneAsset {
  static constexpr std::string_view kEndings = ".scene.json";
  static Asset<SceneAsset> Decode(const AssetFile& file);

  std::unique_ptr<SceneObject> content;
};

/// A load or unload that goes on over frames.
struct SceneOperation {
  /// A load whose activation is held waits at this progress.
  static constexpr float kReadyProgress = 0.9f;

  /// Clear it to hold a load just before its objects appear.
  bool allowActivation = true;
  float progress = 0;
  bool done = false;
  /// Why a finished load brought no scene.
  std::string error;
  Ref<Scene> scene;
  /// Raised once, on failure too.
  Signal<> Completed;
};

/// The loaded scenes. There is always an active one, which takes new objects that have no parent.
class Scenes final : public Module {
 public:
  Scenes();

  Scene& Active();
  void SetActive(Scene& scene) { active_ = scene; }
  /// Holds the objects that outlive every load.
  Scene& Persistent() { return *scenes_.front(); }
  /// The persistent scene, then the others in the order loaded.
  std::vector<Scene*> All() const;
  /// Null when no scene of that name is loaded.
  Scene* Find(std::string_view name) const;

  /// Lets loads find scenes in `source` for as long as it lives. Newer sources are asked first and
  /// the resources last.
  void AddSource(AssetSource& source);

  Scene& Create(std::string name);
  /// Throws `DataError` when the scene is missing or bad; nothing is unloaded then.
  Scene& Load(std::string_view name, LoadMode mode);
  /// Loads on the next frame. A failure is logged and ends the operation with its `error`.
  std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadMode mode);

  /// Destroys the scene's objects and the scene. The persistent scene stays.
  void Unload(Scene& scene);
  std::shared_ptr<SceneOperation> UnloadAsync(Scene& scene);

  void Shutdown() override;

  Signal<Scene&> Loaded;

 private:
  struct Pending {
    std::shared_ptr<SceneOperation> operation;
    /// Empty for an unload.
    std::string name;
    LoadMode mode = LoadMode::Additive;
  };

  Asset<SceneAsset> FindAsset(std::string_view name);
  void AdvancePending();
  void Advance(const Pending& pending);

  std::vector<std::unique_ptr<Scene>> scenes_;
  Ref<Scene> active_;
  std::vector<Ref<AssetSource>> sources_;
  std::vector<Pending> pending_;
};

/// Moves `object` to the persistent scene, as a root.
void MakePersistent(SceneObject& object);

/// The first active object of that name, or with that tag, in any scene; null when there is none.
SceneObject* FindObject(std::string_view name);
SceneObject* FindObjectWithTag(std::string_view tag);

/// Every component of every scene that is a `T`. Walks all objects: not for each frame.
template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<T*> matches;
  for (const Scene* scene : Get<Scenes>().All()) {
    for (T* match : scene->FindComponents<T>(inactive)) matches.push_back(match);
  }
  return matches;
}

/// The first of them, or null.
template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
  const std::vector<T*> matches = FindComponents<T>(inactive);
  return matches.empty() ? nullptr : matches.front();
}

}  // namespace engine
