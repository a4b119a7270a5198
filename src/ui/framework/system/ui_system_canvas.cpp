/*
 * Builds the system canvas and starts the objects that live on it. Initialize makes the root
 * first, then fills `Hierarchy` and `Config`, and only then requests the shared objects, so those
 * can find both through this object. A missing template, hierarchy component or configuration is
 * replaced by a bare default, so start-up goes on.
 */
#include "ui/framework/system/ui_system_canvas.h"

#include "assets/templates/templates_manager.h"
#include "core/config/project_configs.h"
#include "core/names/template_names.h"
#include "engine/scene/scenes.h"
#include "ui/framework/system/broadcast_message_presenter.h"
#include "ui/framework/system/game_load_observer.h"
#include "ui/framework/system/ui_client_version.h"
#include "ui/framework/system/ui_loading_screen.h"

namespace zavudu {

void UISystemCanvas::Initialize() {
  const Ref<TemplatesManager> templates = GetSharedObject<TemplatesManager>();
  templates->Load(TemplateHolders::_SystemUITemplatesHolder);
  engine::SceneObject* canvas = templates->Instantiate(TemplateNames::SystemCanvas);
  // Without its template (already reported) the system's pieces still get a bare root to go under.
  if (!canvas) canvas = &engine::SceneObject::Create(TemplateNames::SystemCanvas);
  engine::MakePersistent(*canvas);
  Hierarchy = canvas->GetComponent<UISystemCanvasHierarchy>();
  if (!Hierarchy) Hierarchy = &canvas->AddComponent<UISystemCanvasHierarchy>();
  Config = ProjectConfigs::Get<UISystemConfig>();
  // From here `Config` is never null, which the test of `BroadcastMessage` below relies on.
  if (!Config) Config = std::make_shared<const UISystemConfig>();
  context->GetSharedObject<GameLoadObserver>();
  context->GetSharedObject<UILoadingScreen>();
  context->GetSharedObject<UIClientVersion>();
  context->GetSharedObject<MessageBroadcaster>();
  if (Config->BroadcastMessage) context->GetSharedObject<BroadcastMessagePresenter>();
  if (const auto counter =
          engine::Resources().Find<engine::Template>(TemplateNames::FrameRateCounter)) {
    engine::Instantiate(*counter, canvas);
  }
}

void UISystemCanvas::OnDispose() {
  // `Hierarchy` is still empty if Initialize did not get as far as the canvas.
  if (Hierarchy) Hierarchy->Object().Destroy();
}

}  // namespace zavudu
