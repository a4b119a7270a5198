// The effects manager and its controllers are not in the game yet. Until they are, the game's tests
// link these stand-ins: an effects manager that has no effects. Each part drops out as soon as its
// real source exists (touch this file then, since a missing include is not a build dependency).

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
