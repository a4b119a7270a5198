/*
 * Keeps the list of loaded scenes, with the persistent one at index 0 from construction on, and
 * runs loads and unloads against it. A load finds its asset in the added sources or the resources,
 * makes an empty scene and fills it with a clone of the asset's tree. The async calls only queue
 * an operation; the Completions phase then runs it through the same `Load` and `Unload`.
 */
#include "engine/scene/scenes.h"

#include "engine/scene/component_loop.h"
#include "engine/templates/object_builder.h"
#include "engine/templates/template.h"

namespace engine {
namespace {

// `ForEachInTree` visits a root even when it is switched off, so the activity test is needed
// despite `Skip`. The walk can't be cut short; once `found` is set, the remaining visits do
// nothing.
SceneObject* FindActive(const std::string& (SceneObject::*property)() const,
                        std::string_view value) {
  SceneObject* found = nullptr;
  const auto visit = [&](SceneObject& each) {
    if (!found && each.ActiveInHierarchy() && (each.*property)() == value) found = &each;
  };
  for (const Scene* scene : Get<Scenes>().All()) {
    for (SceneObject* root : scene->Roots()) root->ForEachInTree(visit, Inactive::Skip);
  }
  return found;
}

}  // namespace

Asset<SceneAsset> SceneAsset::Decode(const AssetFile& file) {
  return std::make_shared<SceneAsset>(SceneAsset{BuildObject(file)});
}

Scenes::Scenes() {
  Get<ComponentLoop>();
  Create("Persistent");
  Engine::Current().Phase(FramePhase::Completions).Add(this, &Scenes::AdvancePending);
}

Scene& Scenes::Active() {
  if (!active_) active_ = scenes_.size() > 1 ? *scenes_[1] : Create("Main");
  return *active_;
}

std::vector<Scene*> Scenes::All() const {
  std::vector<Scene*> all;
  for (const auto& scene : scenes_) all.push_back(scene.get());
  return all;
}

Scene* Scenes::Find(std::string_view name) const {
  const auto found = std::ranges::find(scenes_, name, &Scene::Name);
  return found == scenes_.end() ? nullptr : found->get();
}

void Scenes::AddSource(AssetSource& source) {
  // Adding a source again moves it to the end, where it counts as the newest.
  std::erase_if(sources_, [&](const auto& each) { return !each || each == &source; });
  sources_.push_back(source);
}

Scene& Scenes::Create(std::string name) {
  return *scenes_.emplace_back(std::make_unique<Scene>(std::move(name)));
}

Scene& Scenes::Load(std::string_view name, LoadMode mode) {
  const Asset<SceneAsset> asset = FindAsset(name);
  if (mode == LoadMode::Single) {
    for (Scene* other : All()) Unload(*other);
  } else {
    // Settles the active scene before the new one joins the list. With only the persistent scene
    // loaded, the new one would otherwise land at index 1 and be picked by the next `Active()`.
    Active();
  }
  Scene& scene = Create(std::string(name));
  // Active before it is filled, so that parentless objects created by waking components land in
  // it.
  if (mode == LoadMode::Single) SetActive(scene);
  scene.Fill(*Clone(*asset->content));
  Loaded.Raise(scene);
  return scene;
}

std::shared_ptr<SceneOperation> Scenes::LoadAsync(std::string name, LoadMode mode) {
  pending_.push_back({std::make_shared<SceneOperation>(), std::move(name), mode});
  return pending_.back().operation;
}

void Scenes::Unload(Scene& scene) {
  if (&scene == &Persistent() || scene.IsGone()) return;
  const auto at = std::ranges::find(scenes_, &scene, &std::unique_ptr<Scene>::get);
  // Moved out first, because erasing a filled slot would free the scene while `scene` is still
  // used below.
  std::unique_ptr<Scene> unloaded = std::move(*at);
  scenes_.erase(at);
  // Gone first, so that what a destroy hook creates goes to another scene.
  Retire(std::move(unloaded));
  scene.Holder().DestroyChildren();
}

std::shared_ptr<SceneOperation> Scenes::UnloadAsync(Scene& scene) {
  pending_.push_back({std::make_shared<SceneOperation>()});
  pending_.back().operation->scene = scene;
  return pending_.back().operation;
}

void Scenes::Shutdown() {
  pending_.clear();
  // The persistent objects go first: they run the game, which tidies its own scenes.
  Persistent().Holder().DestroyChildren();
  while (scenes_.size() > 1) Unload(*scenes_.back());
  // Destroy hooks of the other scenes may have put new objects here meanwhile.
  Persistent().Holder().DestroyChildren();
}

Asset<SceneAsset> Scenes::FindAsset(std::string_view name) {
  for (auto source = sources_.rbegin(); source != sources_.rend(); ++source) {
    if (*source && (*source)->Locate(name, SceneAsset::kEndings)) {
      return (*source)->Load<SceneAsset>(name);
    }
  }
  return Resources().Load<SceneAsset>(name);
}

void Scenes::AdvancePending() {
  // Works on a copy, as scene code and `Completed` handlers may queue more operations and
  // reallocate `pending_`. Those wait for the next call.
  for (const Pending& pending : std::vector(pending_)) Advance(pending);
  std::erase_if(pending_, [](const Pending& pending) { return pending.operation->done; });
}

void Scenes::Advance(const Pending& pending) {
  SceneOperation& operation = *pending.operation;
  try {
    if (pending.name.empty()) {
      if (operation.scene) Unload(*operation.scene);
    } else if (operation.allowActivation) {
      operation.scene = Load(pending.name, pending.mode);
    } else {
      // Looked up while held too, so that a missing or bad file ends the operation early. `done`
      // stays false on success, which keeps the operation queued.
      FindAsset(pending.name);
      operation.progress = SceneOperation::kReadyProgress;
      return;
    }
  } catch (const DataError& error) {
    operation.error = error.what();
    console::WriteException(error);
  }
  operation.progress = 1;
  operation.done = true;
  operation.Completed.Raise();
}

void MakePersistent(SceneObject& object) { Get<Scenes>().Persistent().Take(object); }

SceneObject* FindObject(std::string_view name) { return FindActive(&SceneObject::Name, name); }

SceneObject* FindObjectWithTag(std::string_view tag) { return FindActive(&SceneObject::Tag, tag); }

}  // namespace engine
