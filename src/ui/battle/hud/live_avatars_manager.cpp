/*
 * Renders mobs into textures that serve as portraits in the UI. SetAvatarToImage hands out a
 * texture at once and starts loading the mob; when the view is ready, HandleViewLoaded parents it
 * to the camera and either takes one shot or starts live rendering. All portraits share one
 * camera, so its target and framing are set again for each shot or live start. The cache owns the
 * requests and liveArgs points into it, which is why StopLive and OnDispose reset that pointer
 * when they drop entries.
 */
#include "ui/battle/hud/live_avatars_manager.h"

#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "assets/tables/graphics_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/assets/asset_source.h"
#include "engine/images/texture.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/templates/template.h"
#include "engine/ui/graphics/raw_image.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/mob_controller.h"
#include "tables/battle/mob_view_tables.h"

namespace zavudu::LiveAvatarsModule {
namespace {

constexpr const char* kCameraResource = "AvatarCamera";
/// The framing of a mob without one of its own.
constexpr int32_t kDefaultFraming = 1;

}  // namespace

PositionArgs PositionArgs::FromEntry(const AvatarAnglesEntry& row) {
  PositionArgs framing{.angle = static_cast<float>(row.Angle),
                       .offset = {row.OffsetX, row.OffsetY},
                       .distance = row.Distance};
  // A row without an anchor leaves the name empty, and SetMobPosition then applies no shift.
  if (const RowRef<AnchorsEntry> anchor = row.Anchor) framing.anchor = anchor->TechTitle;
  return framing;
}

engine::SceneObject* AvatarArgs::MobTransform() const {
  return mobController ? mobController->Instance() : nullptr;
}

// The underscore keeps the pairs apart: mob 1 with seed 23 gives 1_23, mob 12 with seed 3 gives
// 12_3.
std::string LiveAvatarsManager::Key(int32_t mobId, int32_t seed) {
  return Format("{0}_{1}", mobId, seed);
}

void LiveAvatarsManager::OnInit() {
  cache_.clear();
  const auto camera = engine::Resources().Find<engine::Template>(kCameraResource);
  // Without the template renderCamera_ stays null: images still get their textures, but nothing is
  // drawn into them.
  if (!camera) return;
  engine::SceneObject& object = engine::Instantiate(*camera);
  renderCamera_ = object.GetComponentInChildren<engine::Camera>(engine::Inactive::Include);
  // Disabled and inactive by default, so the camera draws only while MakeShot or StartLive
  // switches it on.
  if (renderCamera_) renderCamera_->SetEnabled(false);
  object.SetActive(false);
}

const AvatarArgs* LiveAvatarsManager::Find(int32_t mobId, int32_t seed) const {
  const auto found = cache_.find(Key(mobId, seed));
  return found == cache_.end() ? nullptr : found->second.get();
}

void LiveAvatarsManager::SetAvatarToImage(engine::RawImage& image, AvatarArgs args) {
  const std::string key = Key(args.mobId, args.seed);
  auto found = cache_.find(key);
  if (found != cache_.end()) {
    // Takes the shared camera back if another live portrait has used it since. If the mob is still
    // loading, HandleViewLoaded starts it again later.
    if (found->second->live) StartLive(*found->second);
  } else {
    auto request = std::make_unique<AvatarArgs>(std::move(args));
    request->texture = std::make_shared<engine::RenderTexture>(
        static_cast<int>(request->textureSize.x), static_cast<int>(request->textureSize.y),
        engine::TextureOptions{.mipmaps = false});
    request->mobController = std::make_shared<MobController>(
        context,
        MobSpawnData{
            .mobId = request->mobId, .hash = request->seed, .utility = true, .hasShadow = true});
    // The handler captures the key and not a pointer, so a load that ends after StopLive erased
    // the entry finds nothing and returns.
    request->mobController->MobViewLoaded = {this, [this, key] { HandleViewLoaded(key); }};
    // Moving the unique_ptr into the map does not move the object, so this reference stays valid.
    // The entry is in the cache before Load, so HandleViewLoaded can find it even if the view is
    // reported during that call.
    AvatarArgs& cached = *request;
    found = cache_.emplace(key, std::move(request)).first;
    cached.mobController->Load(cached.customItems);
  }
  image.SetTexture(found->second->texture);
}

void LiveAvatarsManager::HandleViewLoaded(const std::string& key) {
  const auto found = cache_.find(key);
  if (found == cache_.end() || !renderCamera_) return;
  AvatarArgs& args = *found->second;
  engine::SceneObject* root = args.MobTransform();
  if (!root) return;
  // The pose is set by hand in SetMobPosition, and an active agent could move the mob away from
  // it.
  if (auto* agent = root->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
  const int layer = renderCamera_->Object().Layer();
  root->ForEachInTree([layer](engine::SceneObject& each) { each.SetLayer(layer); });
  // As a child of the camera the mob is placed in the camera's own space, and it is shown or
  // hidden together with the camera object.
  root->SetParent(&renderCamera_->Object(), engine::Keep::Local);
  if (args.live)
    StartLive(args);
  else
    MakeShot(args);
}

void LiveAvatarsManager::SetMobPosition(AvatarArgs& args) {
  engine::SceneObject* root = args.MobTransform();
  if (!root || !renderCamera_) return;
  // Framing is chosen in order: the request's own, the mob's row, the default row, and last the
  // struct defaults of angle 0 and distance 1.
  PositionArgs framing;
  if (args.positionArgs) {
    framing = *args.positionArgs;
  } else if (const RowRef<AvatarAnglesEntry> own = args.mobController->MobData.avatarEntry) {
    framing = PositionArgs::FromEntry(*own);
  } else if (const auto content = context->FindContent()) {
    if (const auto fallback = content->Get<AvatarAnglesEntry>(kDefaultFraming))
      framing = PositionArgs::FromEntry(*fallback);
  }
  root->SetLocalScale(engine::Vec3(1));
  root->SetLocalEuler({0, framing.angle, 0});
  // Scale, angle and a zero position come before the anchor is measured, since each of them moves
  // the anchor.
  root->SetLocalPosition({0, 0, 0});
  engine::Vec2 shift{0, 0};
  const engine::SceneObject* anchor =
      framing.anchor.empty() ? nullptr : args.mobController->GetAnchor(framing.anchor);
  if (anchor) {
    // Brings the anchor to the camera's centre. With the anchor 1.5 above the camera, shift.y is
    // -1.5; an offset of 0.2 puts the root at -1.3 and the anchor 0.2 above the centre. The world
    // difference is used as a local one, which relies on an unrotated, unscaled camera.
    const engine::Vec3 d = renderCamera_->Object().Position() - anchor->Position();
    shift = {d.x, d.y};
  }
  // In an orthographic view the depth of 10 does not affect the mob's size; framing.distance alone
  // sets the zoom.
  root->SetLocalPosition({framing.offset.x + shift.x, framing.offset.y + shift.y, 10});
  renderCamera_->SetOrthographicSize(framing.distance);
}

void LiveAvatarsManager::MakeShot(AvatarArgs& args) {
  SetMobPosition(args);
  engine::Scenes& scenes = engine::Get<engine::Scenes>();
  engine::Scene& active = scenes.Active();
  const std::vector<engine::Scene*> loaded = scenes.All();
  // The first loaded scene is active only during the render; the previous one is restored below.
  if (!loaded.empty()) scenes.SetActive(*loaded.front());
  engine::SceneObject& camera = renderCamera_->Object();
  camera.SetActive(true);
  renderCamera_->SetTargetTexture(args.texture);
  renderCamera_->Render();
  camera.SetActive(false);
  scenes.SetActive(active);
  // Each filmed mob stays a child of the shared camera, so it is hidden here to keep it out of the
  // next portrait.
  if (engine::SceneObject* root = args.MobTransform()) root->SetActive(false);
}

void LiveAvatarsManager::StartLive(AvatarArgs& args) {
  if (!renderCamera_) return;
  SetMobPosition(args);
  // Undoes any earlier hiding of the mob, as the camera object's own state does not change that of
  // its children.
  if (engine::SceneObject* root = args.MobTransform()) root->SetActive(true);
  renderCamera_->SetEnabled(true);
  renderCamera_->Object().SetActive(true);
  renderCamera_->SetTargetTexture(args.texture);
  liveArgs = &args;
}

void LiveAvatarsManager::StopLive() {
  if (renderCamera_) {
    renderCamera_->SetEnabled(false);
    renderCamera_->Object().SetActive(false);
  }
  liveArgs = nullptr;
  // Mobs are disposed before their entries go; one-shot portraits keep both mob and texture.
  std::erase_if(cache_, [](const auto& entry) {
    if (!entry.second->live) return false;
    if (entry.second->mobController) entry.second->mobController->Dispose();
    return true;
  });
}

void LiveAvatarsManager::OnDispose() {
  for (auto& [key, args] : cache_) {
    // The camera lets go of its target before the texture is released.
    if (renderCamera_) renderCamera_->SetTargetTexture(nullptr);
    args->texture.reset();
    if (engine::SceneObject* root = args->MobTransform()) root->SetActive(false);
    if (args->mobController) args->mobController->Dispose();
  }
  cache_.clear();
  liveArgs = nullptr;
  if (renderCamera_) renderCamera_->Object().Destroy();
}

}  // namespace zavudu::LiveAvatarsModule
