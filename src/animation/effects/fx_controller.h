#pragma once

#include <memory>
#include <optional>

#include "content/rows/row_ref.h"
#include "core/context/context.h"
#include "engine/scene/scene_object.h"
#include "foundation/pools/rent_pool.h"
#include "tables/row_types.h"

namespace zavudu {

class EngineTimer;
class FileHolder;

/// "No rotation given"; it is played unturned.
inline const engine::Quat kNoRotation(0, 0, 0, 0);

/// One pooled copy of an effect's object, which outlives scene loads.
class FXInstance final : public IRollPoolItem {
 public:
  FXInstance(Ref<engine::SceneObject> object, Ref<engine::SceneObject> container)
      : object_(std::move(object)), container_(std::move(container)) {}

  /// Null for an effect that is only a sound, or whose bundle did not load.
  engine::SceneObject* Object() const { return object_.Get(); }

  /// Shows the object.
  void Prepare();
  /// Hides it, and stops `releaseTimer`.
  void OnRelease() override;
  void Dispose() override;

  Ref<EngineTimer> releaseTimer;

 private:
  Ref<engine::SceneObject> object_;
  Ref<engine::SceneObject> container_;
};

/// Plays one row of the table "effects": its object, from a pool, and its sound. A `source` is
/// whatever makes the sound, so that it does not overlap itself.
class FXController final : public Tracked {
 public:
  /// `file` and `container` may be empty.
  FXController(Ref<Context> context, RowRef<EffectsEntry> entry, std::shared_ptr<FileHolder> file,
               Ref<engine::SceneObject> container);

  const RowRef<EffectsEntry>& Entry() const { return entry_; }
  bool HasAnchor() const;
  /// Empty without an anchor.
  std::string AnchorName() const;

  /// At the anchor's place and turn, with its local scale.
  void PlayParticle(const engine::SceneObject& anchor, const Tracked* source = nullptr);
  /// A scale of zero counts as one, and so does the all-zero rotation. Without `duration` the
  /// object stays for 2 s of scaled time, or for as long as its longest particle system. An effect
  /// without object only plays its sound.
  void PlayParticle(engine::Vec3 position, engine::Quat rotation = kNoRotation,
                    std::optional<engine::Vec3> scale = {}, std::optional<float> duration = {},
                    const Tracked* source = nullptr);
  void TryPlaySound(const Tracked* source = nullptr);

  /// For an effect that the caller moves and gives back. Keep it as a `Ref`: `Dispose` ends it.
  FXInstance& GetInstance();
  /// Ignores one that is not out.
  void ReleaseInstance(FXInstance& instance) { effectsPool_.Release(instance); }

  /// Takes back every instance.
  void Reset() { effectsPool_.ReleaseAll(); }
  /// Destroys every instance; later plays make new ones.
  void Dispose() { effectsPool_.Dispose(); }

 private:
  std::unique_ptr<FXInstance> Instantiate();
  void ReleaseAfter(FXInstance& instance, float seconds);

  Ref<Context> context_;
  RowRef<EffectsEntry> entry_;
  std::shared_ptr<FileHolder> file_;
  Ref<engine::SceneObject> container_;
  RentPool<FXInstance> effectsPool_;
};

}  // namespace zavudu
