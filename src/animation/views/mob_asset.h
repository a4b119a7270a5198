#pragma once

#include <memory>
#include <optional>

#include "animation/views/cached_transform.h"

namespace zavudu {

class FileHolder;
class MobViewController;

/// Also the order in which assets are attached.
enum class MobAssetType { Nested, Rig, Animation, Model, Behaviour };

/// One part of a mob's view: a bundle, or a whole view that is worn as an item.
class MobAsset final : public Tracked {
 public:
  MobAsset(std::string url, MobAssetType type) : type(type), url(std::move(url)) {}
  explicit MobAsset(Ref<MobViewController> child)
      : type(MobAssetType::Nested), child(std::move(child)) {}

  bool rig() const { return type == MobAssetType::Rig; }
  bool animation() const { return type == MobAssetType::Animation; }
  bool model() const { return type == MobAssetType::Model; }
  bool behavior() const { return type == MobAssetType::Behaviour; }

  /// The name, in lower case, of what it hangs on; may be empty.
  const std::string& Anchor() const { return anchor_; }
  void SetAnchor(std::string_view name);

  /// Null until it has been instantiated, and when that object is gone.
  engine::SceneObject* Instance() const { return transform ? transform->Instance.Get() : nullptr; }
  void SetInstance(engine::SceneObject& object);
  /// Takes the anchor and the rig of the nested view, as far as it has them.
  void GetChildInstance();

  /// Disposes the nested view and destroys the instance. The file stays.
  void Dispose();
  /// The same part for another view, still to be loaded and without root motion.
  std::unique_ptr<MobAsset> Clone() const;

  MobAssetType type;
  std::shared_ptr<FileHolder> file;
  /// 0 for none.
  int32_t slotId = 0;
  std::optional<CachedTransform> transform;
  std::string url;
  /// A combine has dealt with it.
  bool added = false;
  Ref<MobViewController> child;
  bool loaded = false;
  bool rootMotion = false;

 private:
  std::string anchor_;
};

}  // namespace zavudu
