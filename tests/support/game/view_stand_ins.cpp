// The parts of the mob views and the effects manager that load bundles are not in the game yet.
// Until they are, the game's tests link these stand-ins: a view controller that never gets a view
// (so mobs have no instance), and an effects manager with no effects. Each part drops out by
// itself as soon as its real source exists.

#if !__has_include("animation/views/mob_view_controller.cpp")
#include "animation/views/mob_view_controller.h"

namespace zavudu {

MobViewController::MobViewController(Ref<Context> owner, RowRef<IMobEntry> entry)
    : context(std::move(owner)), entry_(std::move(entry)) {}
MobViewController::~MobViewController() = default;

Ref<ForkHelper> MobViewController::Load(const MobLoadArgs&) { return NewFork(); }
void MobViewController::Reload() {}
void MobViewController::Dispose() { view_.reset(); }
void MobViewController::Play(const std::string&) {}
bool MobViewController::Play(const AnimationRequest&) { return false; }
void MobViewController::Run(float) {}
void MobViewController::InitNavmesh() {}
void MobViewController::ReplaceView(std::unique_ptr<MobView> view) { view_ = std::move(view); }
Ref<ForkHelper> MobViewController::NewFork() {
  return context->AddDisposable(std::make_unique<ForkHelper>(context));
}
void MobViewController::Request(MobAsset&, ForkHelper&, bool) {}
void MobViewController::CombineWhenDone(ForkHelper&, bool, const Action& callback) {
  if (callback) callback();
}

}  // namespace zavudu
#endif

#if !__has_include("animation/effects/fx_manager.cpp")
#include "animation/effects/fx_manager.h"

namespace zavudu {

void FXManager::Load(ForkHelper&) {}
FXController* FXManager::TryGetFX(int32_t) const { return nullptr; }
void FXManager::PlayItemEffects(const IItemEntry&, std::string_view, engine::Vec3) const {}
void FXManager::PlayDebug(int32_t) const {}
void FXManager::Clear() {}
void FXManager::OnInit() {}
void FXManager::OnDispose() {}

}  // namespace zavudu
#endif

#if !__has_include("animation/effects/fx_controller.cpp")
#include "animation/effects/fx_controller.h"

namespace zavudu {

void FXInstance::Prepare() {}
void FXInstance::OnRelease() {}
void FXInstance::Dispose() {}
std::string FXController::AnchorName() const { return {}; }
void FXController::PlayParticle(engine::Vec3, engine::Quat, std::optional<engine::Vec3>,
                                std::optional<float>, const Tracked*) {}

}  // namespace zavudu
#endif

#if !__has_include("animation/clips/animator_layer_holder.cpp")
#include "animation/clips/animator_layer_holder.h"

namespace zavudu {

ClipRef AnimatorLayerHolder::GetClipByState(const std::string&) { return {}; }
const std::vector<ClipRef>& AnimatorLayerHolder::GetClipsByState(const std::string&) {
  static const std::vector<ClipRef> none;
  return none;
}
ClipRef AnimatorLayerHolder::GetIndexedClipByState(const std::string&, int32_t) { return {}; }

}  // namespace zavudu
#endif
