#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"
#include "engine/math/vector.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
class SceneObject;
}  // namespace engine

namespace zavudu {

class MobController;
struct AvatarAnglesEntry;
struct ItemEntry;

namespace LiveAvatarsModule {

/// How a portrait frames its mob.
struct PositionArgs {
  /// Degrees about the vertical axis.
  float angle = 0;
  engine::Vec2 offset{0, 0};
  /// The camera's orthographic size.
  float distance = 1;
  /// The mob anchor to centre on; empty for the mob's root.
  std::string anchor;

  static PositionArgs FromEntry(const AvatarAnglesEntry& row);
};

/// One portrait request and, once cached, what was made for it.
struct AvatarArgs {
  int32_t mobId = 0;
  int32_t seed = 0;
  engine::Vec2 textureSize{256, 256};
  /// Keep rendering every frame.
  bool live = false;
  /// None: the mob's own framing row.
  std::optional<PositionArgs> positionArgs;
  std::optional<std::map<int32_t, RowRef<ItemEntry>>> customItems;

  std::shared_ptr<MobController> mobController;
  std::shared_ptr<engine::RenderTexture> texture;
  engine::SceneObject* MobTransform() const;
};

/// Portraits of mobs, drawn by a camera of its own into textures: a display-only copy of the mob is
/// built from its row and seed, filmed once, or every frame for a live one. Textures are cached by
/// mob and seed for the level context's life.
class LiveAvatarsManager final : public SharedObject {
 public:
  /// Shows the portrait of the request's mob and seed in `image`: at once the texture, and its
  /// picture once the mob has loaded and been filmed. A cached key keeps its first settings.
  void SetAvatarToImage(engine::RawImage& image, AvatarArgs args);
  /// Frames the mob and films it every frame; the last one started wins.
  void StartLive(AvatarArgs& args);
  /// Stops filming and forgets every live portrait; one-shot portraits stay.
  void StopLive();

  /// The cached request of that key, or null.
  const AvatarArgs* Find(int32_t mobId, int32_t seed) const;
  engine::Camera* RenderCamera() const { return renderCamera_.Get(); }

 protected:
  void OnInit() override;
  void OnDispose() override;

 private:
  static std::string Key(int32_t mobId, int32_t seed);
  void HandleViewLoaded(const std::string& key);
  void SetMobPosition(AvatarArgs& args);
  void MakeShot(AvatarArgs& args);

  std::map<std::string, std::unique_ptr<AvatarArgs>> cache_;
  Ref<engine::Camera> renderCamera_;
  AvatarArgs* liveArgs = nullptr;
};

}  // namespace LiveAvatarsModule

using LiveAvatarsModule::AvatarArgs;
using LiveAvatarsModule::LiveAvatarsManager;

}  // namespace zavudu
